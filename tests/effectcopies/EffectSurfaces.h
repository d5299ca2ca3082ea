#pragma once

#include <cstdint>

#include "platform/gdi/RasterDC.h"

// The memory picture an effect copies from: every pixel holds its own number, so a pixel that
// arrives from the wrong place shows.
struct MemoryPicture {
  MemoryPicture(int width, int height) : bitmap(width, height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, Value(x, y));
    dc.SelectObject(bitmap);
  }
  uint32_t Value(int x, int y) const { return 1 + static_cast<uint32_t>(y) * bitmap.width() + x; }

  Bitmap bitmap;
  MemoryDC dc;
};

constexpr uint32_t MAGENTA = 0xFF00FF;

// A window bigger than the area, filled with magenta, that counts the copies leaving the area on the window
// or the picture they read from.
class CheckedWindow final : public RasterDC {
 public:
  CheckedWindow(int width, int height, RECT area) : bitmap(width, height), area(area) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, MAGENTA);
  }

  bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
              uint32_t rop) override {
    ++copies;
    const Bitmap& from = *source.surface();
    const bool inArea =
        x >= area.left && y >= area.top && int64_t{x} + width <= area.right && int64_t{y} + height <= area.bottom;
    const bool inSource = sourceX >= 0 && sourceY >= 0 && int64_t{sourceX} + width <= from.width() &&
                          int64_t{sourceY} + height <= from.height();
    if (width <= 0 || height <= 0 || !inArea || !inSource) ++strayCopies;
    return RasterDC::BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
  }
  Bitmap* surface() override { return &bitmap; }
  Bitmap* SelectObject(Bitmap&) override { return nullptr; }
  using RasterDC::SelectObject;

  Bitmap bitmap;
  const RECT area;
  long long copies = 0;
  long long strayCopies = 0;  // empty, or reaching outside the area or the picture

 protected:
  void drawn(const RECT&) override {}
};
