#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DibBuilder.h"
#include "platform/gdi/RasterDC.h"
#include "platform/system/HeapBytes.h"

namespace {

// Large enough to go through the kept blocks, so that a new bitmap gets the block of the last one.
constexpr int W = 512, H = 520;

class FreshBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseKeptBytes(); }
  void TearDown() override { ReleaseKeptBytes(); }

  // Leaves a freed block full of white for the next bitmap of the size; gives its address.
  static const uint32_t* leaveWhiteBlock() {
    Bitmap used(W, H);
    for (int y = 0; y < H; ++y) std::fill(used.row(y), used.row(y) + W, 0xFFFFFFu);
    return used.row(0);
  }
};

std::vector<uint32_t> pixels(const Bitmap& bitmap) {
  std::vector<uint32_t> out;
  for (int y = 0; y < bitmap.height(); ++y) out.insert(out.end(), bitmap.row(y), bitmap.row(y) + bitmap.width());
  return out;
}

// Pixel bytes that differ everywhere, rows padded to four bytes.
TestDib patternDib(int width, int height, uint16_t bitCount) {
  const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
  std::vector<uint8_t> bits(stride * height);
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  std::vector<uint32_t> colors;
  if (bitCount == 8)
    for (uint32_t i = 0; i < 256; ++i) colors.push_back(i * 0x010307 & 0xFFFFFF);
  return infoDib(width, height, bitCount, 0, colors, bits);
}

}  // namespace

TEST_F(FreshBitmapTest, IsBlackWhateverItsBlockHeldBefore) {
  const std::vector<uint32_t> black(std::size_t{W} * H, 0);
  const std::vector<std::pair<std::string, std::function<void(Bitmap&)>>> firstUses = {
      {"read", [](Bitmap&) {}},
      {"a pixel written", [](Bitmap& b) { b.setPixel(3, 4, 0); }},
      {"copied from",
       [](Bitmap& b) {
         Bitmap target(W, H, BlockReuse::Returned);
         MemoryDC from, to;
         from.SelectObject(b);
         to.SelectObject(target);
         for (int y = 0; y < H; ++y) std::fill(target.row(y), target.row(y) + W, 0x777777u);
         BitBlt(to, 0, 0, W, H, from, 0, 0, SRCCOPY);
         ASSERT_EQ(pixels(target), std::vector<uint32_t>(std::size_t{W} * H, 0));
       }},
      {"blacked out in part",
       [](Bitmap& b) {
         MemoryDC dc;
         dc.SelectObject(b);
         PatBlt(dc, 10, 10, 20, 20, BLACKNESS);
       }},
  };
  for (const auto& [name, use] : firstUses) {
    const uint32_t* block = leaveWhiteBlock();
    Bitmap fresh(W, H);
    use(fresh);
    EXPECT_EQ(pixels(fresh), black) << name;
    ASSERT_EQ(fresh.row(0), block) << name << ": the fixture needs the block reused";
  }
}

// A picture drawn into a fresh bitmap over a used block shows exactly as over a zeroed one, the rest
// black: across depths, at its own size, shrinking and enlarging, mirrored, cut by the edges, and
// outside.
TEST_F(FreshBitmapTest, APictureDrawnFirstLeavesTheRestBlack) {
  struct Drawing {
    int x, y, width, height;
  };
  const Drawing drawings[] = {
      {40, 30, 400, 300},   {0, 0, W, H},         {100, 90, 17, 11},    {-50, -40, 300, 200},
      {300, 400, 400, 300}, {450, 20, -300, 200}, {60, 500, 200, -400}, {W + 5, 0, 40, 40},
  };
  for (uint16_t bitCount : {8, 24, 32}) {
    for (const auto& [width, height] : {std::pair{37, 23}, std::pair{600, 650}}) {
      const int pictureWidth = width, pictureHeight = height;  // a lambda below takes them
      const TestDib dib = patternDib(pictureWidth, pictureHeight, bitCount);
      std::vector<Drawing> all(std::begin(drawings), std::end(drawings));
      all.push_back({7, 9, pictureWidth, pictureHeight});  // at its own size: whole rows in one run
      for (const Drawing& d : all) {
        const auto drawInto = [&](Bitmap& bitmap) {
          MemoryDC dc;
          dc.SelectObject(bitmap);
          PatBlt(dc, 0, 0, W, H, BLACKNESS);
          StretchDIBits(dc, d.x, d.y, d.width, d.height, 0, 0, pictureWidth, pictureHeight, dib.block, dib.bitsOffset,
                        DIB_RGB_COLORS, SRCCOPY);
        };
        Bitmap zeroed(W, H, BlockReuse::Returned);
        drawInto(zeroed);
        const uint32_t* block = leaveWhiteBlock();
        Bitmap fresh(W, H);
        drawInto(fresh);
        const auto where = ::testing::Message() << bitCount << " bits, " << pictureWidth << "x" << pictureHeight
                                                << " into " << d.x << "," << d.y << " " << d.width << "x" << d.height;
        EXPECT_EQ(pixels(fresh), pixels(zeroed)) << where;
        ASSERT_EQ(fresh.row(0), block) << where << ": the fixture needs the block reused";
      }
    }
  }
}
