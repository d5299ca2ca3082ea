/*
 * Draws lines with MoveTo and LineTo on small canvases and compares the inked pixels with lists of
 * points or with a larger canvas. The current position lives in the device context, so each LineTo
 * depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "Canvas.h"

TEST(LineTo, DrawsWithTheSelectedPenUpToButNotIncludingTheEnd) {
  Canvas canvas(8, 8);
  MoveTo(canvas.dc, 2, 1);
  LineTo(canvas.dc, 6, 1);
  LineTo(canvas.dc, 6, 4);  // continues from where the last line ended
  EXPECT_EQ(canvas.ink(), (Points{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {6, 3}}));
  EXPECT_EQ(canvas.bitmap.pixel(2, 1), 0u) << "the stock pen is black";

  Canvas diagonal(8, 8);
  auto red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  Pen* black = SelectObject(diagonal.dc, *red);
  EXPECT_EQ(black, GetStockObject(BLACK_PEN));
  MoveTo(diagonal.dc, 0, 0);
  LineTo(diagonal.dc, 6, 3);
  // Halfway values round downwards on the canvas: at x = 1 the line is at y = 0.5 and row 1 is
  // inked, at x = 3 row 2. The end (6, 3) is left out.
  EXPECT_EQ(diagonal.ink(), (Points{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}}));
  EXPECT_EQ(diagonal.bitmap.pixel(0, 0), 0xFF0000u);

  Canvas nothing(8, 8);
  SelectObject(nothing.dc, *GetStockObject(NULL_PEN));
  LineTo(nothing.dc, 7, 7);
  EXPECT_TRUE(nothing.ink().empty());
}

TEST(LineTo, ClipsFarLinesWithoutMovingThem) {
  for (auto [x0, y0, x1, y1] : std::vector<std::array<int, 4>>{
           {-100, -50, 100, 50}, {-3, 40, 30, -60}, {5, -1000, 6, 1000}, {-1000, 7, 1000, 2}}) {
    // The last line still starts at x = -800 here, so it is clipped on both canvases, but at
    // different places.
    Canvas whole(400, 2200);  // the same lines 200 further right and 1100 further down
    MoveTo(whole.dc, x0 + 200, y0 + 1100);
    LineTo(whole.dc, x1 + 200, y1 + 1100);
    Canvas part(10, 10);
    MoveTo(part.dc, x0, y0);
    LineTo(part.dc, x1, y1);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(part.bitmap.pixel(x, y), whole.bitmap.pixel(x + 200, y + 1100))
            << x0 << "," << y0 << " pixel " << x << "," << y;
    EXPECT_FALSE(part.ink().empty());
  }
  Canvas canvas(10, 10);
  // The distance between these ends is 2³² - 1, more than an int holds.
  MoveTo(canvas.dc, std::numeric_limits<int>::min(), 4);
  LineTo(canvas.dc, std::numeric_limits<int>::max(), 4);
  EXPECT_EQ(canvas.ink().size(), 10u);
  Canvas corner(10, 10);
  MoveTo(corner.dc, std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
  LineTo(corner.dc, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  EXPECT_EQ(corner.ink().size(), 10u) << "the main diagonal";
  EXPECT_EQ(corner.bitmap.pixel(3, 3), 0u);
}

TEST(LineTo, AWidePenDrawsSquaresAroundThePoints) {
  Canvas canvas(8, 8);
  auto wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  SelectObject(canvas.dc, *wide);
  MoveTo(canvas.dc, 2, 4);
  LineTo(canvas.dc, 5, 4);
  // The line covers x = 2 to 4 without its end, and a 3 × 3 square around each point widens that
  // to columns 1 to 5 and rows 3 to 5.
  Points expected;
  for (int y = 3; y <= 5; ++y)
    for (int x = 1; x <= 5; ++x) expected.insert({x, y});
  EXPECT_EQ(canvas.ink(), expected);
}
