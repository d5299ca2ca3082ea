#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "display/render/PictureLayout.h"

namespace {

struct SingleCase {
  const char* name;
  int pictureWidth, pictureHeight;
  bool autoSize;
  SingleFit expected;
};

// Area 640 x 480 throughout.
const SingleCase singleCases[] = {
    {"small picture unscaled and centred", 320, 200, false, {false, false, 160, 140, 320, 200}},
    {"wide picture shrunk by its width whatever AutoSize", 1000, 500, false, {true, false, 0, 80, 640, 320}},
    {"wide picture shrunk with AutoSize too", 1000, 500, true, {true, false, 0, 80, 640, 320}},
    {"tall picture enlarged by its height", 300, 400, true, {true, false, 140, 0, 360, 480}},
    {"same proportions within a pixel stretch exactly", 320, 240, true, {true, true, 0, 0, 640, 480}},
    {"own size fills the area exactly", 640, 480, false, {false, true, 0, 0, 640, 480}},
    {"small 4:3 picture unscaled is not exact", 320, 240, false, {false, false, 160, 120, 320, 240}},
    {"taller than the area is shrunk without AutoSize", 100, 960, false, {true, false, 295, 0, 49, 480}},
};

void expectFit(const SingleFit& actual, const SingleFit& expected) {
  EXPECT_EQ(actual.scaled, expected.scaled);
  EXPECT_EQ(actual.exact, expected.exact);
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

void expectCell(const CellFit& actual, const CellFit& expected) {
  EXPECT_EQ(actual.cellX, expected.cellX);
  EXPECT_EQ(actual.cellY, expected.cellY);
  EXPECT_EQ(actual.cellWidth, expected.cellWidth);
  EXPECT_EQ(actual.cellHeight, expected.cellHeight);
  EXPECT_EQ(actual.pictureX, expected.pictureX);
  EXPECT_EQ(actual.pictureY, expected.pictureY);
  EXPECT_EQ(actual.pictureWidth, expected.pictureWidth);
  EXPECT_EQ(actual.pictureHeight, expected.pictureHeight);
  EXPECT_EQ(actual.needsClearing, expected.needsClearing);
}

}  // namespace

TEST(PictureLayout, SinglePlacement) {
  for (const auto& c : singleCases) {
    SCOPED_TRACE(c.name);
    expectFit(FitSingle(c.pictureWidth, c.pictureHeight, 640, 480, c.autoSize), c.expected);
  }
}

TEST(PictureLayout, RatiosAreSinglePrecisionButQuotientsAreNot) {
  // 320 / 1.6f is 199.999997...; rounded to single precision first it would be 200.
  EXPECT_EQ(AspectRatio(320, 200), 1.6f);
  CellFit cell = FitGridCell(320, 200, 640, 480, 4, 0);
  EXPECT_EQ(cell.pictureHeight, 199);
}

TEST(PictureLayout, GridOfFour) {
  // 320 x 240 cells; the picture is 320 x 199, 20 down in its cell, which is cleared first.
  expectCell(FitGridCell(320, 200, 640, 480, 4, 0), {0, 0, 320, 240, 0, 20, 320, 199, true});
  expectCell(FitGridCell(320, 200, 640, 480, 4, 3), {320, 240, 320, 240, 320, 260, 320, 199, true});
  // A tall picture is fitted by the cell height and centred across.
  expectCell(FitGridCell(120, 240, 640, 480, 4, 1), {320, 0, 320, 240, 420, 0, 120, 240, true});
}

TEST(PictureLayout, GridOfNineWidensTheLastColumnAndRow) {
  // 213 x 160 cells; 640 - 2 * 213 leaves 214 for the third column.
  expectCell(FitGridCell(640, 480, 640, 480, 9, 0), {0, 0, 213, 160, 0, 0, 213, 160, false});
  expectCell(FitGridCell(640, 480, 640, 480, 9, 2), {426, 0, 214, 160, 426, 0, 214, 160, false});
  // 481 high: the last row is 161 high; a picture that fills the cell height there grows to it
  // while its width stays as fitted.
  expectCell(FitGridCell(100, 481, 640, 481, 9, 8), {426, 320, 214, 161, 516, 320, 33, 161, true});
  // Any count other than 4 lays out a grid of nine.
  expectCell(FitGridCell(640, 480, 640, 480, 6, 4), {213, 160, 213, 160, 213, 160, 213, 160, false});
}

TEST(PictureLayout, CollagePieceTakesFortyPercentAtARandomCorner) {
  // 256 x 159 (256 / 1.6f truncates): x in 0 to 383, y in 0 to 320.
  expectCell(FitCollagePiece(320, 200, 640, 480, 0, 0), {0, 0, 256, 159, 0, 0, 256, 159, false});
  expectCell(FitCollagePiece(320, 200, 640, 480, 32767, 32767), {383, 320, 256, 159, 383, 320, 256, 159, false});
  expectCell(FitCollagePiece(320, 200, 640, 480, 16384, 8192), {192, 80, 256, 159, 192, 80, 256, 159, false});
  // A tall picture takes 40 % of the height.
  expectCell(FitCollagePiece(300, 400, 640, 480, 32767, 0), {495, 0, 144, 192, 495, 0, 144, 192, false});
}

TEST(PictureLayout, TruncationSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(TruncateToInt(-199.9), -199);
  EXPECT_EQ(TruncateToInt(199.9), 199);
  EXPECT_EQ(TruncateToInt(1e300), INT_MAX);
  EXPECT_EQ(TruncateToInt(-1e300), -INT_MAX);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}
