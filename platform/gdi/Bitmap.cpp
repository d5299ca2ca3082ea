#include "platform/gdi/Bitmap.h"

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
