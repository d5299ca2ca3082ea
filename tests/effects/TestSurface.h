/*
 * Keeps pixels in a plain row-by-row array and logs copies beside them, so a test can check both
 * the calls and the resulting picture. The raster operation is ignored: BitBlt simply copies.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/DeviceContext.h"

// A pixel surface that records every copy made onto it, standing in for memory and window contexts.
struct RecordedCopy {
  int x, y, width, height, sourceX, sourceY;
};

class TestSurface : public DeviceContext {
 public:
  TestSurface(int width, int height, uint32_t fill) : width(width), height(height), pixels(width * height, fill) {}

  bool BitBlt(int x, int y, int w, int h, DeviceContext& source, int sourceX, int sourceY, uint32_t) override {
    // Logged as requested, before any clipping, so copies reaching outside stay visible.
    copies.push_back({x, y, w, h, sourceX, sourceY});
    // The source must itself be a TestSurface, since the cast is unchecked.
    const auto& from = static_cast<TestSurface&>(source);
    for (int row = 0; row < h; ++row) {
      for (int column = 0; column < w; ++column) {
        const int tx = x + column, ty = y + row, sx = sourceX + column, sy = sourceY + row;
        if (inside(tx, ty) && from.inside(sx, sy)) pixels[ty * width + tx] = from.at(sx, sy);
      }
    }
    return true;
  }
  bool PatBlt(int, int, int, int, uint32_t) override { return false; }

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Neither at nor set checks bounds; ask inside first.
  uint32_t at(int x, int y) const { return pixels[y * width + x]; }
  void set(int x, int y, uint32_t value) { pixels[y * width + x] = value; }

  const int width, height;
  std::vector<uint32_t> pixels;
  std::vector<RecordedCopy> copies;
};
