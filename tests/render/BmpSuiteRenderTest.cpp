/*
 * Runs the pictures of a BMP test suite through reading and rendering, and skips when the suite is
 * not on the machine. Good files must match their reference images pixel by pixel, while for the
 * odd and broken ones only the size and depth of what gets drawn are checked.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "RenderFixture.h"
#include "decode/BitmapFile.h"
#include "display/render/PictureFacts.h"
#include "display/render/RenderedPicture.h"
#include "support/BmpSuite.h"
#include "support/RecordedBoxes.h"

TEST(BmpSuiteRender, GoodFilesLookLikeTheirReferences) {
  if (!std::filesystem::exists(BmpSuite / "reference-map.txt")) GTEST_SKIP() << "no test pictures at " << BmpSuite;
  const auto references = BmpSuiteReferences();
  ASSERT_FALSE(references.empty());
  for (const auto& [file, referenceName, expected] : references) {
    SCOPED_TRACE(file);

    PackedDib picture = ReadBitmapFile((BmpSuite / file).string()).takePicture();
    ASSERT_TRUE(picture);
    // The temporary lock ends with this statement, before the picture is handed to the renderer.
    const int bitCount = ReadPictureFacts(std::as_const(picture).lock().bytes())->bitCount;
    PackedDib drawn = RenderedPicture(picture);
    ASSERT_TRUE(drawn);
    ASSERT_FALSE(expected.isNull()) << referenceName;
    // This lock is named because the pixel comparison below still reads through its data.
    const auto lock = std::as_const(drawn).lock();
    const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
    ASSERT_EQ(header.biWidth, expected.width());
    ASSERT_EQ(header.biHeight, expected.height());

    // Widening 5- and 6-bit channels may round either way by one level.
    const int tolerance = bitCount == 16 ? 1 : 0;
    EXPECT_LE(WorstChannelDifference(expected, [&](int x, int y) { return Pixel24(lock.data(), x, y); }), tolerance);
  }
}

TEST(BmpSuiteRender, QuestionableAndBadFilesDrawAtTheirSizeOrNotAtAll) {
  if (!std::filesystem::exists(BmpSuite / "q")) GTEST_SKIP() << "no test pictures at " << BmpSuite;
  const RecordedBoxes quiet;
  for (const char* folder : {"q", "b"})
    for (const auto& entry : std::filesystem::directory_iterator(BmpSuite / folder)) {
      SCOPED_TRACE(entry.path().string());
      PackedDib picture = ReadBitmapFile(entry.path().string()).takePicture();
      // A refused file is an accepted outcome here, as is a picture that does not draw.
      if (!picture) continue;
      const auto facts = ReadPictureFacts(std::as_const(picture).lock().bytes());
      PackedDib drawn = RenderedPicture(picture);
      if (!drawn) continue;
      // Missing facts are tolerated until something was drawn; from then on they are needed for
      // the expected size.
      ASSERT_TRUE(facts);
      const auto header = ReadStruct<BITMAPINFOHEADER>(std::as_const(drawn).lock().data());
      EXPECT_EQ(header.biWidth, facts->width);
      EXPECT_EQ(header.biHeight, facts->height);
      EXPECT_EQ(header.biBitCount, 24);
    }
}
