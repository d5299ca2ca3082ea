#pragma once

#include <cstdint>

// Raster operation codes, with the values of the original platform.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t BLACKNESS = 0x00000042;

// A drawing target: a memory bitmap, a window's retained surface, or a recorder in tests.
// Operations clip to both surfaces and never touch memory outside them.
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
                      uint32_t rop) = 0;
  virtual bool PatBlt(int x, int y, int width, int height, uint32_t rop) = 0;
};

inline bool BitBlt(DeviceContext& target, int x, int y, int width, int height, DeviceContext& source, int sourceX,
                   int sourceY, uint32_t rop) {
  return target.BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

inline bool PatBlt(DeviceContext& target, int x, int y, int width, int height, uint32_t rop) {
  return target.PatBlt(x, y, width, height, rop);
}
