#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "decode/BitmapFile.h"
#include "display/render/PictureFacts.h"
#include "display/render/RenderedPicture.h"
#include "support/RecordedBoxes.h"

namespace {

const std::filesystem::path Suite = std::filesystem::path(LUMAVIST_TESTDATA) / "bmpsuite";

// The colour of pixel (x, y), counted from the top, of a 24-bit bottom-up capture.
QRgb capturedPixel(const DibLock<const uint8_t>& lock, int width, int height, int x, int y) {
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const uint8_t* p = lock.data() + sizeof(BITMAPINFOHEADER) + stride * (height - 1 - y) + 3 * x;
  return qRgb(p[2], p[1], p[0]);
}

}  // namespace

TEST(BmpSuiteRender, GoodFilesLookLikeTheirReferences) {
  std::ifstream map(Suite / "reference-map.txt");
  if (!map) GTEST_SKIP() << "no test pictures at " << Suite;
  std::string line;
  int compared = 0;
  while (std::getline(map, line)) {
    std::istringstream fields(line);
    std::string file, reference;
    if (!(fields >> file >> reference)) continue;
    SCOPED_TRACE(file);

    PackedDib picture = ReadBitmapFile((Suite / file).string());
    ASSERT_TRUE(picture);
    const int bitCount = ReadPictureFacts(std::as_const(picture).lock().bytes())->bitCount;
    PackedDib drawn = RenderedPicture(picture);
    ASSERT_TRUE(drawn);
    const QImage expected = QImage(QString::fromStdString((Suite / "reference" / reference).string()))
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    const auto lock = std::as_const(drawn).lock();
    const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
    ASSERT_EQ(header.biWidth, expected.width());
    ASSERT_EQ(header.biHeight, expected.height());

    // Widening 5- and 6-bit channels may round either way by one level.
    const int tolerance = bitCount == 16 ? 1 : 0;
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb got = capturedPixel(lock, header.biWidth, header.biHeight, x, y);
        const QRgb want = expected.pixel(x, y);
        if (std::abs(qRed(got) - qRed(want)) > tolerance || std::abs(qGreen(got) - qGreen(want)) > tolerance ||
            std::abs(qBlue(got) - qBlue(want)) > tolerance)
          ++wrong;
      }
    EXPECT_EQ(wrong, 0);
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

TEST(BmpSuiteRender, QuestionableAndBadFilesDrawAtTheirSizeOrNotAtAll) {
  if (!std::filesystem::exists(Suite / "q")) GTEST_SKIP() << "no test pictures at " << Suite;
  const RecordedBoxes quiet;
  for (const char* folder : {"q", "b"})
    for (const auto& entry : std::filesystem::directory_iterator(Suite / folder)) {
      SCOPED_TRACE(entry.path().string());
      PackedDib picture = ReadBitmapFile(entry.path().string());
      if (!picture) continue;
      const auto facts = ReadPictureFacts(std::as_const(picture).lock().bytes());
      PackedDib drawn = RenderedPicture(picture);
      if (!drawn) continue;
      ASSERT_TRUE(facts);
      const auto header = ReadStruct<BITMAPINFOHEADER>(std::as_const(drawn).lock().data());
      EXPECT_EQ(header.biWidth, facts->width);
      EXPECT_EQ(header.biHeight, facts->height);
      EXPECT_EQ(header.biBitCount, 24);
    }
}
