// The public test pictures, when they are installed beside the project: the GIF suite's
// first frames must match their reference renderings, and no file of any suite may crash
// or hang any reader.
#include <QImage>
#include <filesystem>

#include "DecodeFixture.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/JpegLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path testData = LUMAVIST_TESTDATA;

// Takes the regular files directly in dir, without going into subdirectories. The extension is
// compared with its dot and its case, and an empty one takes every file. directory_iterator gives
// no fixed order, so the sort keeps the order of the tests' traces the same from run to run.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension = "") {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

class TestPictures : public DecodeTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so the base fixture is not set up and the test body does not
    // run.
    if (!fs::is_directory(testData)) GTEST_SKIP() << "no test pictures at " << testData;
    DecodeTest::SetUp();
  }
};

TEST_F(TestPictures, GifSuiteFirstFramesMatchTheirRenderings) {
  const fs::path suite = testData / "gif-test-suite";
  const auto gifs = filesIn(suite, ".gif");
  ASSERT_FALSE(gifs.empty());
  for (const fs::path& gif : gifs) {
    SCOPED_TRACE(gif.filename().string());
    const std::string stem = gif.stem().string();
    fs::path reference = suite / "frames" / (stem + "-0.png");
    // A numbered first frame is preferred: for x.gif the test looks for frames/x-0.png and then
    // for frames/x.png.
    if (!fs::exists(reference)) reference = suite / "frames" / (stem + ".png");
    const QImage frame = QImage(QString::fromStdString(reference.string())).convertToFormat(QImage::Format_ARGB32);
    // A reference that is missing or unreadable stays a null image through the conversion and is
    // caught here.
    ASSERT_FALSE(frame.isNull());

    const PackedDib dib = AsShown(LoadGifFile(gif.string()), gif.string());
    ASSERT_TRUE(dib);
    const auto lock = dib.lock();
    const auto geometry = ReadDibGeometry(lock.bytes());
    ASSERT_TRUE(geometry && geometry->rowsFit());
    int compared = 0, wrong = 0;
    for (int y = 0; y < std::min(geometry->height, frame.height()); ++y) {
      // The rows lie bottom up in the block: with a height of 10, row 0 of the reference is
      // compared with stored row 9.
      const uint8_t* row =
          lock.data() + geometry->bitsOffset + geometry->stride * std::size_t(geometry->height - 1 - y);
      for (int x = 0; x < std::min(geometry->width, frame.width()); ++x) {
        const QRgb expected = frame.pixel(x, y);
        // A fully transparent reference pixel has no colour to hold the decoder to.
        if (qAlpha(expected) == 0) continue;
        // Each pixel byte is an index into a table of 4-byte entries, so index 5 is read 20 bytes
        // past the table's start.
        const auto color = ReadStruct<RGBQUAD>(lock.data() + geometry->colorTableOffset + 4 * std::size_t(row[x]));
        ++compared;
        if (qRgb(color.rgbRed, color.rgbGreen, color.rgbBlue) != (expected | 0xFF000000)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "of " << compared << " opaque pixels";
    // The loops stop at the smaller of the two sizes, so a picture decoded too small would go
    // unnoticed without this count. Only the transparent samples may compare fewer pixels than the
    // frame has.
    if (stem.find("transparent") == std::string::npos) {
      EXPECT_EQ(compared, frame.width() * frame.height());
    }
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TestPictures, BmpSuiteBodiesAreCopiedByteForByte) {
  for (const char* part : {"g", "q", "b"}) {
    for (const fs::path& bmp : filesIn(testData / "bmpsuite" / part, ".bmp")) {
      SCOPED_TRACE(bmp.string());
      const Bytes file = readFile(bmp.string());
      const PackedDib dib = AsShown(ReadBitmapFile(bmp.string()), bmp.string());
      // A file the reader refuses has no body to compare.
      if (!dib) continue;
      // The size is little-endian at offset 2: bytes 36 10 00 00 (hex) give 4150, so the block
      // must hold 4136 bytes after the 14-byte file header. The top byte is widened first because
      // shifting it as an int could reach the sign bit.
      const uint32_t bfSize = file[2] | file[3] << 8 | file[4] << 16 | uint32_t(file[5]) << 24;
      const auto lock = dib.lock();
      ASSERT_EQ(lock.size(), bfSize - 14);
      EXPECT_TRUE(std::equal(lock.data(), lock.data() + lock.size(), file.begin() + 14));
    }
  }
}

// Every file through every reader, in both colour modes: each gives a picture whose rows
// lie in its block, or no picture.
TEST_F(TestPictures, NoFileUpsetsAnyReader) {
  const char* suites[] = {"bmpsuite/g",     "bmpsuite/q",         "bmpsuite/b",
                          "gif-test-suite", "gif-imagetestsuite", "jpeg-imagetestsuite"};
  int files = 0;
  for (const char* suite : suites) {
    if (!fs::is_directory(testData / suite)) continue;
    for (const fs::path& file : filesIn(testData / suite)) {
      SCOPED_TRACE(file.string());
      ++files;
      AsShown(ReadBitmapFile(file.string()), file.string());
      for (const PackedDib& dib :
           {AsShown(LoadGifFile(file.string()), file.string()), AsShown(LoadJpegFile(file.string()), file.string())}) {
        if (!dib) continue;
        const auto geometry = ReadDibGeometry(dib.lock().bytes());
        EXPECT_TRUE(geometry && geometry->rowsFit());
      }
      const PackedDib quantized =
          AsShown(LoadJpegFile(file.string(), {.screen = ScreenColours::Palette}), file.string());
      if (quantized) {
        const auto geometry = ReadDibGeometry(quantized.lock().bytes());
        EXPECT_TRUE(geometry && geometry->rowsFit());
      }
    }
  }
  // Suites that are not installed are passed over, so without this the test could pass having read
  // nothing.
  EXPECT_GT(files, 0);
}
