#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "support/PictureTool.h"

namespace {

Bytes blockBytes(const PackedDib& dib) {
  const auto lock = dib.lock();
  return lock ? Bytes(lock.data(), lock.data() + lock.size()) : Bytes{};
}

}  // namespace

// A BMP file around a DIB, its bits right behind the header and colour table.
Bytes bmpAround(const Bytes& dib, std::size_t bitsOffset) {
  Bytes file{'B', 'M'};
  put32(file, uint32_t(14 + dib.size())), put32(file, 0), put32(file, uint32_t(14 + bitsOffset));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

using PictureTool = DecodeTest;

// A run-length encoded picture whose code stream is longer than its rows would be, and a core-header
// picture, come out as information-header files whose sizes agree and that draw the same.
TEST_F(PictureTool, DecodeWritesRunLengthAndCoreHeaderPicturesAsValidFiles) {
  Bytes rle;
  const Bytes stream{0, 4, 1, 2, 3, 1, 0, 0, 4, 2, 0, 0, 0, 1};  // a literal row, a run, end of picture
  putInfoHeader(rle, 4, 2, 8, DIB_BI_RLE8, uint32_t(stream.size()), 4);
  for (uint32_t color : {0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu}) put32(rle, color);
  rle.insert(rle.end(), stream.begin(), stream.end());
  Bytes core;
  put32(core, 12), put16(core, 3), put16(core, 2), put16(core, 1), put16(core, 4);
  for (int i = 0; i < 16; ++i) core.insert(core.end(), {uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i)});
  core.insert(core.end(), {0x01, 0x23, 0, 0, 0x45, 0x6F, 0, 0});

  const struct {
    const char* name;
    Bytes file;
  } cases[] = {{"rle8.bmp", bmpAround(rle, 40 + 16)}, {"core.bmp", bmpAround(core, 12 + 48)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = writeFile(c.name, c.file);
    const std::vector<uint32_t> expected = DrawnPixels(ReadBitmapFile(in));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(RunPictureTool({"decode", QString::fromStdString(in), QString::fromStdString(path("out.bmp"))}).exitCode,
              0);
    const Bytes out = readFile(path("out.bmp"));
    ASSERT_GE(out.size(), 14u + 40u);
    EXPECT_EQ(ReadStruct<uint32_t>(&out[2]), out.size());
    EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(&out[14]).biSize, 40u);
    EXPECT_EQ(DrawnPixels(ReadBitmapFile(path("out.bmp"))), expected);
  }
}

TEST_F(PictureTool, DecodeWritesWhatTheReaderGaveAndReportsBoxesOnStandardError) {
  GifSpec spec;
  spec.width = 7;
  spec.height = 5;
  for (int i = 0; i < 35; ++i) spec.pixels.push_back(uint8_t(i % 2));
  const std::string gif = writeFile("picture.GIF", BuildGif(spec));
  const QString out = QString::fromStdString(path("out.bmp"));

  const ToolRun decoded = RunPictureTool({"decode", QString::fromStdString(gif), out});
  EXPECT_EQ(decoded.exitCode, 0);
  EXPECT_EQ(decoded.errors, "");
  PackedDib expected = LoadGifFile(gif);
  ASSERT_TRUE(WriteBitmapFile(expected, path("expected.bmp")));
  EXPECT_EQ(readFile(out.toStdString()), readFile(path("expected.bmp")));

  const ToolRun missing = RunPictureTool({"decode", QString::fromStdString(path("gone.gif")), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.errors, "LUMAVIST FILE ERROR: ERROR OPENING FILE " + path("gone.gif") + "\n");

  EXPECT_EQ(RunPictureTool({"decode", QString::fromStdString(writeFile("song.wav", Bytes(8))), out}).exitCode, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PictureTool, PaletteOptionDecodesAsOnAPaletteScreen) {
  const std::string jpeg = writeFile("photo.jpg", CompressJpeg(32, 16, false, [](int x, int) {
                                       return Rgb{uint8_t(x * 8), 40, 200};
                                     }));
  const std::string out = path("out.bmp");
  for (const bool palette : {false, true}) {
    SCOPED_TRACE(palette);
    QStringList arguments{"decode", QString::fromStdString(jpeg), QString::fromStdString(out)};
    if (palette) arguments << "--palette";
    ASSERT_EQ(RunPictureTool(arguments).exitCode, 0);
    const PackedDib written = ReadBitmapFile(out);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(blockBytes(written).data()).biBitCount, palette ? 8 : 24);
  }
}
