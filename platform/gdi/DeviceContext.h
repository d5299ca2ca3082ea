#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"

// A drawing target: a memory bitmap, a window's retained surface, or a recorder in tests.
// Operations clip to both surfaces and never touch memory outside them. The free functions
// below give the calls their Windows names and argument order.
class DeviceContext {
 public:
  DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  virtual ~DeviceContext() = default;

  virtual bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
                      uint32_t rop) = 0;
  virtual bool PatBlt(int x, int y, int width, int height, uint32_t rop) = 0;

  // The pixels this context draws into (its selected bitmap), or null when it has none.
  virtual Bitmap* surface() = 0;

  // A memory context drawing like this one, with an empty 0 × 0 bitmap selected; null on failure.
  virtual std::unique_ptr<DeviceContext> CreateCompatibleDC() = 0;
  // A black bitmap this context can select; null when the size is not positive or memory is short.
  virtual std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height) = 0;
  // Selects `bitmap` into a memory context and gives the one selected before; null (and no
  // change) when this is not a memory context or the bitmap is selected elsewhere.
  virtual Bitmap* SelectObject(Bitmap& bitmap) = 0;
};

inline bool BitBlt(DeviceContext& target, int x, int y, int width, int height, DeviceContext& source, int sourceX,
                   int sourceY, uint32_t rop) {
  return target.BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

inline bool PatBlt(DeviceContext& target, int x, int y, int width, int height, uint32_t rop) {
  return target.PatBlt(x, y, width, height, rop);
}

inline std::unique_ptr<DeviceContext> CreateCompatibleDC(DeviceContext& dc) { return dc.CreateCompatibleDC(); }

inline std::unique_ptr<Bitmap> CreateCompatibleBitmap(DeviceContext& dc, int width, int height) {
  return dc.CreateCompatibleBitmap(width, height);
}

inline Bitmap* SelectObject(DeviceContext& dc, Bitmap& bitmap) { return dc.SelectObject(bitmap); }

// Contexts and objects are owned by unique_ptr; these release them under their Windows names.
inline void DeleteDC(std::unique_ptr<DeviceContext>& dc) { dc.reset(); }

template <typename Object>
void DeleteObject(std::unique_ptr<Object>& object) {
  object.reset();
}
