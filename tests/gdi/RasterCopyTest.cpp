/*
 * Checks bitmap copies, fills and selections against results worked out in the test itself. The
 * random copy tests paint bitmaps with colours that depend on position, let a plain pixel-by-pixel
 * model compute the outcome, then run BitBlt and compare the whole target. The remaining tests use
 * fixed cases whose clipped rectangles can be worked out by hand. Where a window context is
 * involved, they also compare what it reports or logs for each call.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/RasterDC.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

// Every pixel different, so a pixel taken from the wrong place shows.
void paintPattern(Bitmap& bitmap, uint32_t seed) {
  // Colours stay distinct while a row spans less than 977: the widest bitmap painted here has 9
  // columns, so x adds at most 8 * 13 = 104.
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) bitmap.setPixel(x, y, (seed + y * 977 + x * 13) & 0xFFFFFF);
}

// Goes through row() and takes width() pixels of each, so padding between rows stays out. The
// result is a copy that later drawing cannot change.
std::vector<uint32_t> pixels(const Bitmap& bitmap) {
  std::vector<uint32_t> out;
  for (int y = 0; y < bitmap.height(); ++y) out.insert(out.end(), bitmap.row(y), bitmap.row(y) + bitmap.width());
  return out;
}

// The copy as one pixel at a time would make it, from a snapshot of the source.
std::vector<uint32_t> expectedCopy(std::vector<uint32_t> target, int tw, int th, const std::vector<uint32_t>& source,
                                   int sw, int sh, int x, int y, int w, int h, int sx, int sy) {
  // A zero or negative w or h runs no iteration, so the target comes back as it was.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int tx = x + i, ty = y + j, fx = sx + i, fy = sy + j;
      // Both ends must lie inside: a pixel missing from the source leaves the target's old colour
      // in place instead of clearing it.
      if (tx >= 0 && ty >= 0 && tx < tw && ty < th && fx >= 0 && fy >= 0 && fx < sw && fy < sh)
        target[ty * tw + tx] = source[fy * sw + fx];
    }
  return target;
}

struct MemorySurface {
  // The bitmap is declared before dc, so on destruction the context goes first and never outlives
  // the bitmap selected into it.
  MemorySurface(int width, int height) : bitmap(width, height) { dc.SelectObject(bitmap); }
  Bitmap bitmap;
  MemoryDC dc;
};

}  // namespace

TEST(BitBlt, CopiesOnlyWhatLiesInsideBothBitmaps) {
  std::mt19937 random(7);
  // The ranges reach past the 7 × 5 target and the 6 × 4 source on all sides, and the extents
  // include negative, zero and larger than either bitmap.
  std::uniform_int_distribution<int> coordinate(-9, 12), extent(-2, 14);
  MemorySurface target(7, 5), source(6, 4);
  for (int round = 0; round < 3000; ++round) {
    paintPattern(target.bitmap, 0x100000);
    // The seeds keep the two ranges of colours apart, so a source pixel is never mistaken for an
    // old target pixel, and the source differs in each round.
    paintPattern(source.bitmap, 0x200000 + round);
    const int x = coordinate(random), y = coordinate(random), w = extent(random), h = extent(random);
    const int sx = coordinate(random), sy = coordinate(random);
    // Has to be computed before the call, because it reads the target's old pixels.
    const auto expected = expectedCopy(pixels(target.bitmap), 7, 5, pixels(source.bitmap), 6, 4, x, y, w, h, sx, sy);
    // A copy clipped down to nothing still counts as success.
    EXPECT_TRUE(BitBlt(target.dc, x, y, w, h, source.dc, sx, sy, SRCCOPY));
    ASSERT_EQ(pixels(target.bitmap), expected) << x << "," << y << " " << w << "x" << h << " from " << sx << "," << sy;
  }
}

// Source and target may overlap here. Copying three pixels from x = 0 to x = 1 must give the old
// pixels 0, 1, 2 at 1, 2, 3; a plain left-to-right loop would spread pixel 0 over all three. The
// snapshot in `before` serves as both source and target of the model.
TEST(BitBlt, CopiesWithinOneSurfaceAsIfFromASnapshot) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(-3, 9), extent(1, 10);
  MemorySurface surface(9, 8);
  for (int round = 0; round < 3000; ++round) {
    paintPattern(surface.bitmap, round);
    const auto before = pixels(surface.bitmap);
    const int x = coordinate(random), y = coordinate(random), w = extent(random), h = extent(random);
    const int sx = coordinate(random), sy = coordinate(random);
    BitBlt(surface.dc, x, y, w, h, surface.dc, sx, sy, SRCCOPY);
    ASSERT_EQ(pixels(surface.bitmap), expectedCopy(before, 9, 8, before, 9, 8, x, y, w, h, sx, sy))
        << x << "," << y << " " << w << "x" << h << " from " << sx << "," << sy;
  }
}

TEST(BitBlt, ExtremeArgumentsNeitherOverflowNorTouchOutside) {
  MemorySurface target(4, 4), source(4, 4);
  paintPattern(source.bitmap, 5);
  const auto before = pixels(target.bitmap);
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  // No row has a pixel inside both bitmaps, yet sums such as x + w in the first row exceed the int
  // range. In the second, x ends at -2147483648 + 2147483647 - 1 = -2, still left of the target.
  for (auto [x, y, w, h, sx, sy] : std::vector<std::array<int, 6>>{{big, 0, big, 4, 0, 0},
                                                                   {small, small, big, big, 0, 0},
                                                                   {0, 0, big, big, small, small},
                                                                   {0, 0, 4, 4, big, big},
                                                                   {-2, 0, big, 4, big, 0},
                                                                   {0, 0, small, small, 0, 0}})
    BitBlt(target.dc, x, y, w, h, source.dc, sx, sy, SRCCOPY);
  EXPECT_EQ(pixels(target.bitmap), before);
  BitBlt(target.dc, small, 0, big, 4, source.dc, small, 0, SRCCOPY);  // lands wholly at x = 0..
  EXPECT_EQ(pixels(target.bitmap), before) << "x + width stays below 0, so nothing is copied";
}

TEST(PatBlt, BlacknessFillsTheClippedRectangleOnly) {
  MemorySurface surface(6, 5);
  paintPattern(surface.bitmap, 1);
  auto expected = pixels(surface.bitmap);
  // Columns -4 to 1 are cut to 0 and 1, and rows 3 to 102 to 3 and 4.
  for (int y = 3; y < 5; ++y)
    for (int x = 0; x < 2; ++x) expected[y * 6 + x] = 0;
  EXPECT_TRUE(PatBlt(surface.dc, -4, 3, 6, 100, BLACKNESS));
  // Empty and negative sizes succeed and change nothing.
  EXPECT_TRUE(PatBlt(surface.dc, 2, 2, 0, 3, BLACKNESS));
  EXPECT_TRUE(PatBlt(surface.dc, 2, 2, -3, 3, BLACKNESS));
  EXPECT_EQ(pixels(surface.bitmap), expected);
  EXPECT_FALSE(PatBlt(surface.dc, 0, 0, 6, 5, 0x00F00021)) << "a pattern copy needs a brush we do not have";
}

TEST(MemoryDC, SelectsOneBitmapAtATimeAndSurvivesItsDeletion) {
  // The context passed in dies at the end of this statement, so the new one must not depend on it
  // afterwards.
  auto dc = CreateCompatibleDC(*std::make_unique<MemoryDC>());
  auto first = CreateCompatibleBitmap(*dc, 3, 2);
  auto second = CreateCompatibleBitmap(*dc, 2, 2);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(CreateCompatibleBitmap(*dc, 0, 5));
  EXPECT_FALSE(CreateCompatibleBitmap(*dc, -1, 5));

  // A fresh context already holds an empty stock bitmap. Each selection hands back the one it
  // replaces, which is how the caller can restore it.
  Bitmap* stock = SelectObject(*dc, *first);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->width(), 0);
  EXPECT_EQ(SelectObject(*dc, *second), first.get());
  MemoryDC other;
  EXPECT_EQ(SelectObject(other, *second), nullptr) << "a bitmap is selected into one context at a time";

  DeleteObject(second);  // still selected: the context is left with nothing to draw into
  EXPECT_EQ(dc->surface()->width(), 0);
  EXPECT_TRUE(PatBlt(*dc, 0, 0, 10, 10, BLACKNESS));
  // Getting the stock bitmap back shows that it took the deleted bitmap's place.
  EXPECT_EQ(SelectObject(*dc, *stock), stock);
}

TEST(Bitmap, AViewDrawsIntoMemoryItDoesNotOwn) {
  std::vector<uint32_t> memory(5 * 3, 0xABCDEF);  // rows 5 pixels apart, 4 of them used
  {
    // The last argument is the distance between rows in bytes, 20 here, while four pixels need
    // only 16. The fifth column must therefore keep its colour.
    Bitmap view(memory.data(), 4, 3, 5 * sizeof(uint32_t));
    MemoryDC dc;
    dc.SelectObject(view);
    PatBlt(dc, 1, 1, 10, 10, BLACKNESS);
  }
  const std::vector<uint32_t> expected = {0xABCDEF, 0xABCDEF, 0xABCDEF, 0xABCDEF, 0xABCDEF,  //
                                          0xABCDEF, 0,        0,        0,        0xABCDEF,  //
                                          0xABCDEF, 0,        0,        0,        0xABCDEF};
  EXPECT_EQ(memory, expected);
  // 12 bytes per row cannot hold four pixels of four bytes, so the bitmap tests as false.
  EXPECT_FALSE(Bitmap(memory.data(), 4, 3, 3 * sizeof(uint32_t))) << "rows cannot overlap";
}

TEST(SurfaceDC, ReportsEachDrawingCallWithWhatItChanged) {
  Bitmap surface(8, 6);
  std::vector<RECT> reported;
  SurfaceDC window(surface, [&](const RECT& area) { reported.push_back(area); });
  MemorySurface picture(4, 4);
  // Columns 6 to 9 are cut to 6 and 7, rows -1 to 2 to 0 to 2, giving {6, 0, 8, 3} with right and
  // bottom exclusive.
  BitBlt(window, 6, -1, 4, 4, picture.dc, 0, 0, SRCCOPY);
  // Nothing changes, but the call is still reported, with an empty rectangle.
  BitBlt(window, 0, 0, 0, 4, picture.dc, 0, 0, SRCCOPY);
  PatBlt(window, -2, 4, 5, 5, BLACKNESS);
  const std::vector<RECT> expected = {{6, 0, 8, 3}, {}, {0, 4, 3, 6}};
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(SelectObject(window, picture.bitmap), nullptr) << "a window's surface stays selected";
}

TEST(RecordingDC, LogsEveryCallOfItselfAndItsMemoryContexts) {
  MemorySurface screen(10, 10);
  DcLog log;
  // Contexts created through this one write to the same log, under names of their own such as
  // "memory 1".
  RecordingDC window(screen.dc, log);
  auto memory = CreateCompatibleDC(window);
  auto bitmap = CreateCompatibleBitmap(window, 4, 3);
  SelectObject(*memory, *bitmap);
  PatBlt(*memory, 0, 0, 4, 3, WHITENESS);
  BitBlt(window, 1, 2, 4, 3, *memory, 0, 0, SRCCOPY);
  // Starts at column 1 of a bitmap 4 wide, so the fourth column asked for does not exist. Only
  // target columns 0 to 2 are written, and the log marks the call as reading outside its source.
  BitBlt(window, 0, 0, 4, 3, *memory, 1, 0, SRCCOPY);

  std::vector<std::string> described;
  for (const DcCall& call : log.calls) described.push_back(call.describe());
  const std::vector<std::string> expected = {
      "window CreateCompatibleDC()",
      "window CreateCompatibleBitmap(4, 3)",
      "memory 1 SelectObject(4, 3)",
      "memory 1 PatBlt(0, 0, 4, 3, 16711778)",
      "window BitBlt(1, 2, 4, 3, 0, 0, 13369376, \"memory 1\")",
      "window BitBlt(0, 0, 4, 3, 1, 0, 13369376, \"memory 1\")",
  };
  EXPECT_EQ(described, expected);
  // Entries 4 and 5 are the two BitBlt calls.
  EXPECT_FALSE(log.calls[4].readOutsideSource);
  EXPECT_TRUE(log.calls[5].readOutsideSource);
  EXPECT_EQ(screen.bitmap.pixel(1, 2), 0xFFFFFFu) << "calls reach the real context";
  EXPECT_EQ(screen.bitmap.pixel(4, 4), 0xFFFFFFu);
  EXPECT_EQ(screen.bitmap.pixel(5, 2), 0u);
  EXPECT_EQ(screen.bitmap.pixel(3, 0), 0u) << "the copy from (1, 0) is clipped to the source";

  // These switches make the recording context refuse, so that callers can be tested against a null
  // result.
  log.refuseCompatibleDC = true;
  log.refuseCompatibleBitmap = true;
  EXPECT_FALSE(CreateCompatibleDC(window));
  EXPECT_FALSE(CreateCompatibleBitmap(window, 4, 3));
}
