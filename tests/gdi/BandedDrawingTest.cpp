#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DibBuilder.h"
#include "platform/gdi/BandThreads.h"
#include "platform/system/HeapBytes.h"

TEST(BandThreads, CallsEveryBandOnceWhateverTheThreadsAndTheBands) {
  for (const unsigned helpers : {0u, 1u, 3u, 7u}) {
    BandThreads threads(helpers);
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{64}}) {
      for (int again = 0; again < 20; ++again) {
        std::vector<std::atomic<int>> calls(count);
        threads.run(count, [&](std::size_t band) { calls[band].fetch_add(1); });
        ASSERT_TRUE(std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c.load() == 1; }))
            << helpers << " helpers, " << count << " bands";
      }
    }
  }
}

TEST(StretchDIBits, DrawnInBandsGivesTheSamePixelsAsInOneThread) {
  struct Case {
    int pictureWidth, pictureHeight;  // 24-bit, bottom-up
    int x, y, width, height;          // the target rectangle on a canvas of |width| + 3 × |height| + 2
    unsigned helpers;
    std::size_t bandBytes;
  };
  const std::vector<Case> cases = {
      {203, 151, 1, 1, 97, 61, 3, 1},           // odd widths, shrunk; one band for each row
      {7, 5, 0, 0, 17, 11, 3, 1},               // enlarged: bands that begin on a repeated row
      {7, 5, 17, 11, -17, -11, 3, 1},           // mirrored both ways
      {9, 3, 0, 0, 9, 3, 7, 1},                 // more threads than rows
      {5, 1, 2, 0, 31, 2, 7, 1},                // one picture row for two bands
      {64, 40, 0, 0, 33, 29, 2, 200},           // bands of several rows, the last one short
      {401, 350, 0, 1, 801, 701, 3, 64 << 10},  // a target large enough to be written past the caches
  };
  for (const Case& c : cases) {
    std::vector<std::vector<uint32_t>> picture(c.pictureHeight, std::vector<uint32_t>(c.pictureWidth));
    for (int y = 0; y < c.pictureHeight; ++y)
      for (int x = 0; x < c.pictureWidth; ++x) picture[y][x] = (static_cast<uint32_t>(y * 7919 + x) * 2654435761u) >> 8;
    const TestDib dib = rgb24Dib(c.pictureWidth, picture);
    const int canvasWidth = std::abs(c.width) + 3, canvasHeight = std::abs(c.height) + 2;
    const auto draw = [&](BandThreads* threads) {
      Canvas canvas(canvasWidth, canvasHeight);
      canvas.dc.DrawWith(threads);
      StretchDIBits(canvas.dc, c.x, c.y, c.width, c.height, 0, 0, c.pictureWidth, c.pictureHeight, dib.block,
                    dib.bitsOffset, DIB_RGB_COLORS, SRCCOPY);
      return canvas.rows();
    };
    BandThreads threads(c.helpers, c.bandBytes);
    const std::size_t rows = std::abs(c.height), bytes = rows * std::abs(c.width) * 4;
    const auto name = std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight) + " into " +
                      std::to_string(c.width) + "x" + std::to_string(c.height);
    ASSERT_GT(threads.bandsFor(rows, bytes), 1u) << name << " is drawn in bands";
    EXPECT_EQ(draw(&threads), draw(nullptr)) << name;
  }
}

// Over a block that held another bitmap, the black beside the picture's rows is written with them,
// in each band: the result is that of a zeroed bitmap drawn in one thread, written past the caches
// (a large drawing) or not.
TEST(StretchDIBits, DrawnInBandsOverAUsedBlockLeavesTheRestBlack) {
  constexpr int W = 1000, H = 800;
  ReleaseKeptBytes();
  std::vector<std::vector<uint32_t>> picture(301, std::vector<uint32_t>(403));
  for (std::size_t y = 0; y < picture.size(); ++y)
    for (std::size_t x = 0; x < picture[y].size(); ++x) picture[y][x] = static_cast<uint32_t>(y * 1009 + x) & 0xFFFFFF;
  const TestDib dib = rgb24Dib(403, picture);
  const auto pixels = [](const Bitmap& b) {
    std::vector<uint32_t> out;
    for (int y = 0; y < b.height(); ++y) out.insert(out.end(), b.row(y), b.row(y) + b.width());
    return out;
  };
  BandThreads threads(3, 1);
  for (const RECT area : {RECT{100, 50, 900, 750}, RECT{-20, 30, 310, 230}, RECT{700, 0, 1000, 800}}) {
    const auto drawInto = [&](Bitmap& bitmap, BandThreads* with) {
      MemoryDC dc;
      dc.SelectObject(bitmap);
      dc.DrawWith(with);
      PatBlt(dc, 0, 0, W, H, BLACKNESS);
      StretchDIBits(dc, area.left, area.top, area.width(), area.height(), 0, 0, 403, 301, dib.block, dib.bitsOffset,
                    DIB_RGB_COLORS, SRCCOPY);
    };
    Bitmap zeroed(W, H, BlockReuse::Returned);
    drawInto(zeroed, nullptr);
    const uint32_t* block = nullptr;
    {
      Bitmap used(W, H);
      for (int y = 0; y < H; ++y) std::fill(used.row(y), used.row(y) + W, 0xFFFFFFu);
      block = used.row(0);
    }
    Bitmap fresh(W, H);
    drawInto(fresh, &threads);
    ASSERT_EQ(fresh.row(0), block) << "the fixture needs the block reused";
    EXPECT_EQ(pixels(fresh), pixels(zeroed))
        << area.left << "," << area.top << " " << area.width() << "x" << area.height();
  }
  ReleaseKeptBytes();
}
