#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DibBuilder.h"
#include "platform/gdi/SurfaceDC.h"

// Bitmaps of two pixels per unit, as a window's surface on a screen of device pixel ratio 2:
// coordinates stay in units, pictures and text come out at the pixels.

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0x000000;

uint32_t checker(int x, int y) { return (x + y) % 2 ? White : Black; }

TestDib checkerboard(int width, int height) {
  std::vector<std::vector<uint32_t>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows[static_cast<std::size_t>(y)].push_back(checker(x, y));
  return rgb24Dib(width, rows);
}

// A window's surface of `width` × `height` units at two pixels per unit, with the units its
// context reports as drawn.
struct DenseSurface {
  DenseSurface(int width, int height)
      : bitmap(width, height, 2.0, BlockReuse::Kept), dc(bitmap, [this](const RECT& area) { drawn.push_back(area); }) {}
  Bitmap bitmap;
  SurfaceDC dc;
  std::vector<RECT> drawn;
};

}  // namespace

TEST(PixelScale, APictureShrunkIntoUnitsKeepsEveryPixelThatTheSurfaceHolds) {
  // 40 × 30 pixels into 20 × 15 units of two pixels: one picture pixel for each surface pixel.
  // Drawn at one pixel per unit and enlarged, every other pixel would be lost and the board
  // would come out in even 2 × 2 blocks of one colour.
  DenseSurface surface(20, 15);
  const TestDib dib = checkerboard(40, 30);
  ASSERT_EQ(StretchDIBits(surface.dc, 0, 0, 20, 15, 0, 0, 40, 30, dib.block, dib.bitsOffset, DIB_RGB_COLORS, SRCCOPY),
            30);
  ASSERT_EQ(surface.bitmap.width(), 40);
  ASSERT_EQ(surface.bitmap.height(), 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(surface.bitmap.pixel(x, y), checker(x, y)) << x << ", " << y;
  EXPECT_EQ(surface.drawn, (std::vector<RECT>{{0, 0, 20, 15}})) << "the window learns what changed in units";
}

TEST(PixelScale, CopiesAndFillsPlaceUnitsOnTheirPixels) {
  DenseSurface surface(10, 10);
  // At its own size a picture takes one unit, two by two pixels, for each of its pixels.
  const TestDib dib = checkerboard(3, 2);
  ASSERT_EQ(SetDIBitsToDevice(surface.dc, 4, 5, 3, 2, 0, 0, 0, 2, dib.block, dib.bitsOffset, DIB_RGB_COLORS), 2);
  for (int y = 10; y < 14; ++y)
    for (int x = 8; x < 14; ++x) EXPECT_EQ(surface.bitmap.pixel(x, y), checker(x / 2 - 4, y / 2 - 5)) << x << ", " << y;

  // A memory bitmap made compatible holds the same pixels per unit, and a copy keeps them all.
  const std::unique_ptr<DeviceContext> memory = CreateCompatibleDC(surface.dc);
  const std::unique_ptr<Bitmap> kept = CreateCompatibleBitmap(surface.dc, 3, 2);
  ASSERT_EQ(kept->width(), 6);
  SelectObject(*memory, *kept);
  ASSERT_TRUE(BitBlt(*memory, 0, 0, 3, 2, surface.dc, 4, 5, SRCCOPY));
  ASSERT_TRUE(PatBlt(surface.dc, 0, 0, 10, 10, WHITENESS));
  ASSERT_TRUE(BitBlt(surface.dc, 1, 0, 3, 2, *memory, 0, 0, SRCCOPY));
  for (int y = 0; y < 4; ++y)
    for (int x = 2; x < 8; ++x) EXPECT_EQ(surface.bitmap.pixel(x, y), checker(x / 2 - 1, y / 2)) << x << ", " << y;
  EXPECT_EQ(surface.bitmap.pixel(1, 0), White);
  EXPECT_EQ(surface.bitmap.pixel(8, 0), White);

  // A bitmap of one pixel per unit (kept from a screen of another ratio) is enlarged onto it.
  Bitmap plain(2, 1);
  plain.setPixel(0, 0, 0x112233);
  plain.setPixel(1, 0, 0x445566);
  MemoryDC plainDC;
  plainDC.SelectObject(plain);
  ASSERT_TRUE(BitBlt(surface.dc, 8, 9, 5, 5, plainDC, 0, 0, SRCCOPY));
  EXPECT_EQ(surface.bitmap.pixel(16, 18), 0x112233u);
  EXPECT_EQ(surface.bitmap.pixel(17, 19), 0x112233u);
  EXPECT_EQ(surface.bitmap.pixel(18, 19), 0x445566u);
  EXPECT_EQ(surface.bitmap.pixel(19, 19), 0x445566u);
  EXPECT_EQ(surface.drawn.back(), (RECT{8, 9, 10, 10})) << "only the part the source covers, clipped";
}

TEST(PixelScale, TextIsDrawnAtThePixelsAndLinesCoverTheirUnits) {
  const std::unique_ptr<Font> font =
      CreateFont(20, 0, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                 DEFAULT_QUALITY, FF_ROMAN | DEFAULT_PITCH, "");
  Bitmap single(200, 40);
  MemoryDC singleDC;
  singleDC.SelectObject(single);
  DenseSurface dense(200, 40);
  for (DeviceContext* dc : {static_cast<DeviceContext*>(&singleDC), static_cast<DeviceContext*>(&dense.dc)}) {
    SelectObject(*dc, *font);
    SetBkMode(*dc, TRANSPARENT);
    SetTextColor(*dc, RGB(255, 255, 255));
    EXPECT_EQ(GetTextExtent(*dc, "Beach.jpg").cy, 20);
    ASSERT_TRUE(TextOut(*dc, 5, 5, "Beach.jpg"));
  }
  EXPECT_EQ(GetTextExtent(dense.dc, "Beach.jpg").cx, GetTextExtent(singleDC, "Beach.jpg").cx);
  // Glyphs drawn at twice the resolution cover about four times the pixels of the same text at
  // one pixel per unit, and their edges run through the 2 × 2 pixel blocks of the units:
  // enlarged glyphs would fill or leave each block whole.
  int singleInk = 0, denseInk = 0, splitBlocks = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      singleInk += single.pixel(x, y) == White;
      int inBlock = 0;
      for (int k = 0; k < 4; ++k) inBlock += dense.bitmap.pixel(2 * x + k % 2, 2 * y + k / 2) == White;
      denseInk += inBlock;
      splitBlocks += inBlock % 4 != 0;
    }
  EXPECT_GT(denseInk, 3 * singleInk);
  EXPECT_LT(denseInk, 5 * singleInk);
  EXPECT_GT(splitBlocks, 20);

  const std::unique_ptr<Pen> pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dense.dc, *pen);
  MoveTo(dense.dc, 10, 30);
  LineTo(dense.dc, 20, 30);
  EXPECT_EQ(dense.drawn.back(), (RECT{10, 30, 20, 31}));
  EXPECT_EQ(dense.bitmap.pixel(20, 60), 0xFF0000u);
  EXPECT_EQ(dense.bitmap.pixel(39, 61), 0xFF0000u);
  EXPECT_NE(dense.bitmap.pixel(40, 60), 0xFF0000u) << "the end point stays out";
  EXPECT_NE(dense.bitmap.pixel(30, 62), 0xFF0000u) << "one unit wide";
}
