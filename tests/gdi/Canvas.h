#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/RasterDC.h"

// The colour a canvas has wherever nothing has been drawn.
constexpr uint32_t Paper = 0x123456;

using Points = std::set<std::pair<int, int>>;

// A memory context drawing into a bitmap of paper.
struct Canvas {
  Canvas(int width, int height) : bitmap(width, height) {
    dc.SelectObject(bitmap);
    for (int y = 0; y < height; ++y) std::fill(bitmap.row(y), bitmap.row(y) + width, Paper);
  }
  // Where the canvas differs from the paper.
  Points ink() const {
    Points out;
    for (int y = 0; y < bitmap.height(); ++y)
      for (int x = 0; x < bitmap.width(); ++x)
        if (bitmap.pixel(x, y) != Paper) out.insert({x, y});
    return out;
  }
  // Every pixel, top row first.
  std::vector<std::vector<uint32_t>> rows() const {
    std::vector<std::vector<uint32_t>> out;
    for (int y = 0; y < bitmap.height(); ++y) out.emplace_back(bitmap.row(y), bitmap.row(y) + bitmap.width());
    return out;
  }

  Bitmap bitmap;
  MemoryDC dc;
};
