/*
 * Runs the picture tool's render command on a two-pixel file and reads the written bitmap back.
 * Each run overwrites the same output file, so its top row is checked before the next run.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "RenderFixture.h"
#include "decode/BitmapFile.h"
#include "support/PictureTool.h"

namespace {

// The colours of the written picture's top row, left to right.
std::vector<uint32_t> topRow(const std::string& file) {
  // The lock points into the picture, so the picture is kept in a local for as long as the rows
  // are read.
  PackedDib written = ReadBitmapFile(file).takePicture();
  const auto lock = std::as_const(written).lock();
  if (!lock) return {};
  const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  EXPECT_EQ(header.biBitCount, 24);
  std::vector<uint32_t> colours;
  for (int x = 0; x < header.biWidth; ++x) colours.push_back(Pixel24(lock.data(), x, 0));
  return colours;
}

}  // namespace

TEST(RenderTool, DrawsThePictureEnlargedAndCentredInTheGivenArea) {
  QTemporaryDir dir;
  const std::string in = dir.filePath("pair.bmp").toStdString();
  const std::string out = dir.filePath("out.bmp").toStdString();
  PackedDib pair = MakeDib(2, 1, 24, {}, [](int x, int) { return x == 0 ? 0xff0000u : 0x00ff00u; });
  ASSERT_TRUE(WriteBitmapFile(pair, in));

  ASSERT_EQ(RunPictureTool({"render", QString::fromStdString(in), QString::fromStdString(out), "8x2"}).exitCode, 0);
  // The 2x1 picture grows by 2 to 4x2, the most that the height allows, leaving (8 - 4) / 2 = 2
  // black columns on each side.
  EXPECT_EQ(topRow(out), (std::vector<uint32_t>{0, 0, 0xff0000, 0xff0000, 0x00ff00, 0x00ff00, 0, 0}));

  // Without an area the output has the picture's own size.
  ASSERT_EQ(RunPictureTool({"render", QString::fromStdString(in), QString::fromStdString(out)}).exitCode, 0);
  EXPECT_EQ(topRow(out), (std::vector<uint32_t>{0xff0000, 0x00ff00}));

  // A malformed size and a zero width both end with exit code 1.
  EXPECT_EQ(RunPictureTool({"render", QString::fromStdString(in), QString::fromStdString(out), "8by2"}).exitCode, 1);
  EXPECT_EQ(RunPictureTool({"render", QString::fromStdString(in), QString::fromStdString(out), "0x2"}).exitCode, 1);
}
