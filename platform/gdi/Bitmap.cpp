/*
 * Creates, views and resizes 32-bit pixel buffers and converts between units and pixels. For owned
 * pixels, allocate sets the pixel size and the constructor then records the size in units. Black
 * owed to a reused block is tracked by blackDeferred_: the first row or bits access pays it
 * through writeBlack, unless overwriting or overwritingRows has already limited it to the
 * surroundings of a drawing.
 */
#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr double kLargestScale = 16, kSmallestScale = 1 / kLargestScale;

}  // namespace

Bitmap::Bitmap(int width, int height, BlockReuse reuse) {
  if (allocate(width, height, reuse)) {
    logicalWidth_ = width;
    logicalHeight_ = height;
  }
}

Bitmap::Bitmap(int width, int height, double scale, BlockReuse reuse) {
  scale_ = scale > 0 ? std::clamp(scale, kSmallestScale, kLargestScale) : 1;  // also when not a number
  if (width <= 0 || height <= 0) return;
  const int64_t pixelsWide = pixelEdge(width), pixelsHigh = pixelEdge(height);
  // The edges are 64-bit because an int size times 16 can exceed int. At the other end, 1 unit at
  // scale 1/16 rounds to 0 pixels, which allocate refuses.
  if (pixelsWide > INT32_MAX || pixelsHigh > INT32_MAX) return;
  if (allocate(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), reuse)) {
    logicalWidth_ = width;
    logicalHeight_ = height;
  }
}

// Fields change only once the memory is there, so a failure leaves the bitmap empty; the caller
// sets the size in units.
bool Bitmap::allocate(int width, int height, BlockReuse reuse) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (count > SIZE_MAX / sizeof(uint32_t)) return false;
  const bool kept = reuse == BlockReuse::Kept;
  owned_ = AllocateBytes(count * sizeof(uint32_t), kept ? ByteFill::Uninitialised : ByteFill::Zero, reuse);
  if (!owned_) return false;
  pixels_ = reinterpret_cast<uint32_t*>(owned_.get());
  width_ = width;
  height_ = height;
  bytesPerLine_ = static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  blank_ = true;
  blackDeferred_ = kept;
  return true;
}

Bitmap::Bitmap(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine) {
  view(pixels, width, height, bytesPerLine, 1);
}

void Bitmap::view(uint32_t* pixels, int width, int height, std::ptrdiff_t bytesPerLine, double scale) {
  owned_.reset();
  pixels_ = nullptr;
  width_ = height_ = logicalWidth_ = logicalHeight_ = 0;
  bytesPerLine_ = 0;
  // If blackDeferred_ stayed set, the next access would black out memory that belongs to someone
  // else.
  blank_ = blackDeferred_ = false;
  scale_ = scale > 0 ? std::clamp(scale, kSmallestScale, kLargestScale) : 1;
  if (!pixels || width <= 0 || height <= 0 || bytesPerLine < static_cast<std::ptrdiff_t>(width) * 4 ||
      bytesPerLine % 4 != 0)
    return;
  pixels_ = pixels;
  width_ = width;
  height_ = height;
  // Units may reach past the pixels: 101 pixels at scale 2 give 51 units, whose edge is pixel 102,
  // and pixelsOf clamps that to 101.
  logicalWidth_ = static_cast<int>(std::lround(width / scale_));
  logicalHeight_ = static_cast<int>(std::lround(height / scale_));
  bytesPerLine_ = bytesPerLine;
}

RECT Bitmap::pixelsOf(const RECT& units) const {
  const auto within = [](int64_t edge, int limit) { return static_cast<int>(std::clamp<int64_t>(edge, 0, limit)); };
  // Edges are rounded, not widths: at scale 1.5, units [0, 1) and [1, 2) become pixels [0, 2) and
  // [2, 3), with no gap.
  const RECT pixels{within(pixelEdge(units.left), width_), within(pixelEdge(units.top), height_),
                    within(pixelEdge(units.right), width_), within(pixelEdge(units.bottom), height_)};
  return pixels.empty() ? RECT{} : pixels;
}

// Rounds outwards: at scale 1.5, pixels [1, 2) give floor(0.67) = 0 and ceil(1.33) = 2. The result
// is not clipped to the logical size.
RECT Bitmap::unitsCovering(const RECT& pixels) const {
  if (pixels.empty()) return {};
  if (scale_ == 1) return pixels;
  const auto down = [this](int pixel) { return static_cast<int>(std::floor(pixel / scale_)); };
  const auto up = [this](int pixel) { return static_cast<int>(std::ceil(pixel / scale_)); };
  return {down(pixels.left), down(pixels.top), up(pixels.right), up(pixels.bottom)};
}

Bitmap::~Bitmap() = default;

void Bitmap::overwriting(const RECT& area) {
  if (!overwritingRows(area)) return;
  const int top = std::clamp(area.top, 0, height_), bottom = std::clamp(area.bottom, top, height_);
  const int left = std::clamp(area.left, 0, width_), right = std::clamp(area.right, left, width_);
  writeBlack(top, bottom, 0, left);
  writeBlack(top, bottom, right, width_);
}

// On true the flag is already cleared, so black that the caller leaves out beside the area is not
// made up for later.
bool Bitmap::overwritingRows(const RECT& area) {
  if (!blackDeferred_) return false;
  const int top = std::clamp(area.top, 0, height_), bottom = std::clamp(area.bottom, top, height_);
  writeBlack(0, top, 0, width_);
  writeBlack(bottom, height_, 0, width_);
  return true;
}

// Const because reading a const bitmap can trigger it. The flag is cleared even for an empty
// range, and pixels_ is used directly because the writing row() would also clear blank_.
void Bitmap::writeBlack(int top, int bottom, int left, int right) const {
  blackDeferred_ = false;
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    uint32_t* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels_) + y * bytesPerLine_);
    std::fill(line + left, line + right, 0u);
  }
}

bool Bitmap::resizeSurface(int logicalWidth, int logicalHeight, uint32_t background) {
  if (!owned_ || owned_.get_deleter().keep || logicalWidth <= 0 || logicalHeight <= 0) return false;
  const int64_t pixelsWide = pixelEdge(logicalWidth), pixelsHigh = pixelEdge(logicalHeight);
  if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > INT32_MAX || pixelsHigh > INT32_MAX) return false;
  const int width = static_cast<int>(pixelsWide), height = static_cast<int>(pixelsHigh);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (count > SIZE_MAX / sizeof(uint32_t)) return false;
  const std::ptrdiff_t newBytesPerLine =
      static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
  const std::size_t keptRowBytes = static_cast<std::size_t>(keptWidth) * sizeof(uint32_t);
  // The block must hold both layouts while rows move: going from 200 × 100 to 100 × 50 keeps 80000
  // bytes until the trim to 20000.
  const std::size_t largest = std::max(count * sizeof(uint32_t), static_cast<std::size_t>(bytesPerLine_) * height_);
  if (!ResizeReturnedBytes(owned_, largest)) return false;
  pixels_ = reinterpret_cast<uint32_t*>(owned_.get());
  // Rows move towards their new places without overwriting a row not yet moved: narrower rows
  // top first, wider ones bottom first.
  uint8_t* const base = owned_.get();
  // Row 0 stays at offset 0, so both loops skip it. A row can overlap its old place, hence
  // memmove: from 100 to 99 pixels wide, row 1 moves from byte 400 to 396.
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
  logicalWidth_ = logicalWidth;
  logicalHeight_ = logicalHeight;
  bytesPerLine_ = newBytesPerLine;
  // row() relies on the bytesPerLine_ set above. From 4 × 3 to 6 × 5, rows 0 to 2 fill columns 4
  // and 5, rows 3 and 4 all six.
  for (int y = 0; y < height; ++y) {
    uint32_t* line = row(y);
    std::fill(line + (y < keptHeight ? keptWidth : 0), line + width, background);
  }
  return true;
}
