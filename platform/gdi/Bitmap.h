#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/system/HeapBytes.h"

// A 32-bit pixel buffer, each pixel 0x00RRGGBB in a native 32-bit word, rows top to bottom.
// The layout is that of QImage::Format_RGB32, so a window can present the pixels in place.
// A bitmap either owns its pixels or views memory that someone else owns (a window's
// retained surface); a view must not outlive that memory.
//
// Device contexts take coordinates in units; a bitmap holds `scale` pixels per unit in each
// direction. A window's surface on a screen of device pixel ratio 2 has scale 2, so pictures,
// text and lines are drawn at the screen's own pixels while every layout keeps its units.
// Unit edge u lies at pixel edge round(u × scale): rectangles that share an edge in units
// share it in pixels.
class Bitmap : public GdiObject {
 public:
  // Owned pixels, all black, one per unit. When the size is not positive or memory is short
  // the bitmap is empty (false), 0 × 0. A kept block comes back holding an earlier bitmap's
  // pixels: its black is written when the pixels are first reached, or only around what a first
  // writer covers (`overwriting`), so a picture drawn over most of it does not pay for blacking
  // it all.
  Bitmap(int width, int height, BlockReuse reuse = BlockReuse::Kept);
  // Owned pixels, all black, for `width` × `height` units at `scale` pixels per unit (a scale
  // that is not a positive number counts as 1; it is kept within 1/16 to 16).
  Bitmap(int width, int height, double scale, BlockReuse reuse);
  // A view of `pixels`: `height` rows of `width` pixels, `bytesPerLine` apart (a multiple of 4).
  Bitmap(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine);
  ~Bitmap();

  // Makes this bitmap, in place, a view of `pixels` at `scale` pixels per unit (as above, null
  // or a bad layout leaves it empty); its own pixels, if any, are freed. Selections of it stay.
  void view(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine, double scale);

  // A new size in units for a surface's own pixels (allocated with BlockReuse::Returned), at
  // the same scale, in place: the pixels of the top-left corner both sizes share stay, the
  // others become `background`. False, unchanged, when the bitmap is a view or empty, or
  // memory is short.
  bool resizeSurface(int logicalWidth, int logicalHeight, uint32_t background);

  explicit operator bool() const { return pixels_ != nullptr; }
  // The size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // The size in units, and the pixels per unit.
  int logicalWidth() const { return logicalWidth_; }
  int logicalHeight() const { return logicalHeight_; }
  double scale() const { return scale_; }
  // The pixel edge of unit edge `unit`; exact for any int argument.
  int64_t pixelEdge(int64_t unit) const {
    return scale_ == 1 ? unit : std::llround(static_cast<double>(unit) * scale_);
  }
  // The pixels of a rectangle of units, inside the bitmap.
  RECT pixelsOf(const RECT& units) const;
  // The smallest rectangle of units that covers a rectangle of pixels.
  RECT unitsCovering(const RECT& pixels) const;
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
    return reinterpret_cast<uint32_t*>(bytes());
  }
  // Owned pixels that nothing has written yet: all black, so blacking them out again is free.
  bool blank() const { return blank_; }

  // The caller writes every pixel of `area` (inside the bitmap) next, before it reads any: black
  // not yet written goes only around it.
  void overwriting(const RECT& area);
  // The same, but the black beside the area's rows is left to the caller, who writes it with each
  // row: true when there is such black to write.
  bool overwritingRows(const RECT& area);

 private:
  uint8_t* bytes() const {
    if (blackDeferred_) writeBlack(0, height_, 0, width_);
    return reinterpret_cast<uint8_t*>(pixels_);
  }
  // Blacks out rows [top, bottom), columns [left, right), and settles the deferred black.
  void writeBlack(int top, int bottom, int left, int right) const;

  uint32_t* pixels_ = nullptr;
  bool allocate(int width, int height, BlockReuse reuse);

  int width_ = 0;
  int height_ = 0;
  int logicalWidth_ = 0;
  int logicalHeight_ = 0;
  double scale_ = 1;
  std::ptrdiff_t bytesPerLine_ = 0;
  HeapBytes owned_;  // empty for a view
  bool blank_ = false;
  mutable bool blackDeferred_ = false;  // all black, but the memory holds whatever it held before
};
