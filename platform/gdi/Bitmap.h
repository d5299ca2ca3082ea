#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/system/HeapBytes.h"

// A 32-bit pixel buffer, each pixel 0x00RRGGBB in a native 32-bit word, rows top to bottom.
// The layout is that of QImage::Format_RGB32, so a window can present the pixels in place.
// A bitmap either owns its pixels or views memory that someone else owns (a window's
// retained surface); a view must not outlive that memory.
class Bitmap : public GdiObject {
 public:
  // Owned pixels, all black. When the size is not positive or memory is short the bitmap is
  // empty (false), 0 × 0.
  Bitmap(int width, int height, BlockReuse reuse = BlockReuse::Kept);
  // A view of `pixels`: `height` rows of `width` pixels, `bytesPerLine` apart (a multiple of 4).
  Bitmap(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine);
  ~Bitmap();

  // A new size for a surface's own pixels (allocated with BlockReuse::Returned), in place: the
  // pixels of the top-left corner both sizes share stay, the others become `background`. False,
  // unchanged, when the bitmap is a view or empty, or memory is short.
  bool resizeSurface(int width, int height, uint32_t background);

  explicit operator bool() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::ptrdiff_t bytesPerLine() const { return bytesPerLine_; }

  // Writing access: from the first, the bitmap is no longer known to be all black.
  uint32_t* row(int y) {
    blank_ = false;
    return reinterpret_cast<uint32_t*>(bytes() + y * bytesPerLine_);
  }
  const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(bytes() + y * bytesPerLine_); }
  uint32_t pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, uint32_t rgb) { row(y)[x] = rgb; }
  uint32_t* bits() {
    blank_ = false;
    return pixels_;
  }
  // Owned pixels that nothing has written yet: all black, so blacking them out again is free.
  bool blank() const { return blank_; }

 private:
  uint8_t* bytes() const { return reinterpret_cast<uint8_t*>(pixels_); }

  uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::ptrdiff_t bytesPerLine_ = 0;
  HeapBytes owned_;  // empty for a view
  bool blank_ = false;
};
