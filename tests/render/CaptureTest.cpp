#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "display/render/Renderer.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

// The window after a 64 x 48 picture (red left half, green right half) drawn at its own size
// into a 64 x 48 area, through memory as a show window does.
struct Capture : ::testing::Test {
  RecordedWindow window{64, 48};
  RenderState state;
  FakeCalls calls;

  void show(int bitCount) {
    PackedDib dib = bitCount == 24 ? MakeDib(64, 48, 24, {}, [](int x, int) { return x < 32 ? 0xff0000u : 0x00ff00u; })
                                   : MakeDib(64, 48, 8, {0x000000, 0xff0000, 0x00ff00},
                                             [](int x, int) { return x < 32 ? 1u : 2u; });
    ASSERT_TRUE(RenderPicture(state, calls, window.dc, 0, 0, dib, 64, 48));
  }
};

}  // namespace

TEST_F(Capture, TrueColourScreenGivesA24BitPicture) {
  show(8);
  window.surface.setPixel(5, 0, 0x123456);  // top row, so the last row in memory
  PackedDib capture = CaptureWindow(state, window.dc, 63, 48, ScreenColours::TrueColour);
  auto lock = capture.lock();
  ASSERT_TRUE(lock);
  const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  EXPECT_EQ(header.biSize, 40u);
  EXPECT_EQ(header.biWidth, 63);
  EXPECT_EQ(header.biHeight, 48);
  EXPECT_EQ(header.biBitCount, 24);
  EXPECT_EQ(header.biClrUsed, 0u);
  EXPECT_EQ(lock.size(), 40u + 16 * 12 * 48);

  const std::size_t stride = 63 * 3 + 3;
  const uint8_t* top = lock.data() + 40 + stride * 47;
  EXPECT_EQ((std::vector<int>{top[15], top[16], top[17]}), (std::vector<int>{0x56, 0x34, 0x12}));
  const uint8_t* bottom = lock.data() + 40;
  EXPECT_EQ((std::vector<int>{bottom[0], bottom[1], bottom[2]}), (std::vector<int>{0, 0, 0xff}));
  EXPECT_EQ((std::vector<int>{bottom[3 * 62], bottom[3 * 62 + 1], bottom[3 * 62 + 2]}), (std::vector<int>{0, 0xff, 0}));
}

TEST_F(Capture, PaletteScreenGivesAn8BitPictureInTheWindowsPalette) {
  show(8);
  show(24);  // shown through the 8-bit picture's palette, which stays the window's
  PackedDib capture = CaptureWindow(state, window.dc, 64, 48, ScreenColours::Palette);
  auto lock = capture.lock();
  ASSERT_TRUE(lock);
  const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biClrUsed, 256u);
  EXPECT_EQ(lock.size(), 40u + 4 * 256 + 64 * 48);

  const auto red = ReadStruct<RGBQUAD>(lock.data() + 40 + 4);
  const auto green = ReadStruct<RGBQUAD>(lock.data() + 40 + 8);
  EXPECT_EQ((std::vector<int>{red.rgbRed, red.rgbGreen, red.rgbBlue}), (std::vector<int>{0xff, 0, 0}));
  EXPECT_EQ((std::vector<int>{green.rgbRed, green.rgbGreen, green.rgbBlue}), (std::vector<int>{0, 0xff, 0}));
  const uint8_t* bottom = lock.data() + 40 + 4 * 256;
  EXPECT_EQ(bottom[0], 1);
  EXPECT_EQ(bottom[63], 2);
}

TEST(CaptureAtTwoPixelsPerUnit, HoldsTheScreensOwnPixels) {
  // A saver's wallpaper covers the desktop's pixels: 8 x 6 units of two pixels are 16 x 12.
  Bitmap surface(8, 6, 2.0, BlockReuse::Kept);
  surface.setPixel(1, 11, 0x123456);  // a single pixel of the bottom row, the first in memory
  SurfaceDC dc(surface, nullptr);
  PackedDib capture = CaptureWindow(RenderState{}, dc, 8, 6, ScreenColours::TrueColour);
  auto lock = capture.lock();
  ASSERT_TRUE(lock);
  const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  EXPECT_EQ(header.biWidth, 16);
  EXPECT_EQ(header.biHeight, 12);
  const uint8_t* bottom = lock.data() + 40;
  EXPECT_EQ((std::vector<int>{bottom[3], bottom[4], bottom[5]}), (std::vector<int>{0x56, 0x34, 0x12}));
  EXPECT_EQ((std::vector<int>{bottom[0], bottom[6]}), (std::vector<int>{0, 0}));
}
