#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>

Bitmap::Bitmap(int width, int height, BlockReuse reuse) {
  if (width <= 0 || height <= 0) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (count > SIZE_MAX / sizeof(uint32_t)) return;
  owned_ = AllocateBytes(count * sizeof(uint32_t), ByteFill::Zero, reuse);
  if (!owned_) return;
  pixels_ = reinterpret_cast<uint32_t*>(owned_.get());
  width_ = width;
  height_ = height;
  bytesPerLine_ = static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  blank_ = true;
}

Bitmap::Bitmap(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine) {
  if (!pixels || width <= 0 || height <= 0 || bytesPerLine < static_cast<std::ptrdiff_t>(width) * 4 ||
      bytesPerLine % 4 != 0)
    return;
  pixels_ = pixels;
  width_ = width;
  height_ = height;
  bytesPerLine_ = bytesPerLine;
}

Bitmap::~Bitmap() = default;

bool Bitmap::resizeSurface(int width, int height, uint32_t background) {
  if (!owned_ || owned_.get_deleter().keep || width <= 0 || height <= 0) return false;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (count > SIZE_MAX / sizeof(uint32_t)) return false;
  const std::ptrdiff_t newBytesPerLine =
      static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
  const std::size_t keptRowBytes = static_cast<std::size_t>(keptWidth) * sizeof(uint32_t);
  const std::size_t largest = std::max(count * sizeof(uint32_t), static_cast<std::size_t>(bytesPerLine_) * height_);
  if (!ResizeReturnedBytes(owned_, largest)) return false;
  pixels_ = reinterpret_cast<uint32_t*>(owned_.get());
  // Rows move towards their new places without overwriting a row not yet moved: narrower rows
  // top first, wider ones bottom first.
  uint8_t* const base = owned_.get();
  if (newBytesPerLine < bytesPerLine_)
    for (int y = 1; y < keptHeight; ++y)
      std::memmove(base + y * newBytesPerLine, base + y * bytesPerLine_, keptRowBytes);
  else
    for (int y = keptHeight - 1; y > 0; --y)
      std::memmove(base + y * newBytesPerLine, base + y * bytesPerLine_, keptRowBytes);
  if (largest > count * sizeof(uint32_t) && ResizeReturnedBytes(owned_, count * sizeof(uint32_t)))
    pixels_ = reinterpret_cast<uint32_t*>(owned_.get());
  width_ = width;
  height_ = height;
  bytesPerLine_ = newBytesPerLine;
  for (int y = 0; y < height; ++y) {
    uint32_t* line = row(y);
    std::fill(line + (y < keptHeight ? keptWidth : 0), line + width, background);
  }
  return true;
}
