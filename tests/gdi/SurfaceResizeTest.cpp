/*
 * Resizes window surfaces in place and checks which pixels survive, then checks that other kinds
 * of bitmap and an empty size are refused.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"

namespace {

// Read as an origin this would be row 0x123, column 0x456, far outside the 7 × 5 surface, so
// background and kept pixels cannot be confused.
constexpr uint32_t kBackground = 0x123456;

// Every pixel of a w × h surface tells where it was: its row in the high bits, its column low.
uint32_t origin(int x, int y) { return (uint32_t(y) << 12) | uint32_t(x); }

TEST(SurfaceResizeTest, TheSharedCornerStaysAndTheRestTakesTheBackgroundWhicheverWayTheSidesChange) {
  // Both sides grow, both shrink, one of each in either direction, and no change.
  const struct { int width, height; } sizes[] = {{13, 9}, {5, 3}, {13, 3}, {5, 9}, {7, 5}};
  for (const auto& size : sizes) {
    // A new surface for each size, so that every resize starts from 7 × 5.
    Bitmap surface(7, 5, BlockReuse::Returned);
    ASSERT_TRUE(surface);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) surface.setPixel(x, y, origin(x, y));
    ASSERT_TRUE(surface.resizeSurface(size.width, size.height, kBackground)) << size.width << "x" << size.height;
    ASSERT_EQ(surface.width(), size.width);
    ASSERT_EQ(surface.height(), size.height);
    EXPECT_EQ(surface.bytesPerLine(), size.width * 4);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        EXPECT_EQ(surface.pixel(x, y), x < 7 && y < 5 ? origin(x, y) : kBackground)
            << size.width << "x" << size.height << " at " << x << "," << y;
  }
}

TEST(SurfaceResizeTest, OnlyASurfacesOwnPixelsAreResized) {
  Bitmap kept(4, 4);
  EXPECT_FALSE(kept.resizeSurface(8, 8, kBackground)) << "a picture bitmap's block belongs to the kept blocks";
  EXPECT_EQ(kept.width(), 4);
  uint32_t pixels[16] = {};
  Bitmap view(pixels, 4, 4, 16);
  EXPECT_FALSE(view.resizeSurface(8, 8, kBackground));
  Bitmap surface(4, 4, BlockReuse::Returned);
  EXPECT_FALSE(surface.resizeSurface(0, 8, kBackground));
  // A refused resize leaves the old size in force.
  EXPECT_EQ(surface.width(), 4);
}

}  // namespace
