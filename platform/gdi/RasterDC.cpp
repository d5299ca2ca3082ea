#include "platform/gdi/RasterDC.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The intersection of two rectangles given by their edges, computed in 64 bits so that no
// argument can overflow.
RECT intersect(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t left2, int64_t top2, int64_t right2,
               int64_t bottom2) {
  left = std::max(left, left2);
  top = std::max(top, top2);
  right = std::min(right, right2);
  bottom = std::min(bottom, bottom2);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

// The part of (x, y, width, height) inside a bitmap.
RECT clipTo(const Bitmap& bitmap, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return intersect(x, y, int64_t{x} + width, int64_t{y} + height, 0, 0, bitmap.width(), bitmap.height());
}

void fill(Bitmap& bitmap, const RECT& area, uint32_t rgb) {
  const std::size_t width = static_cast<std::size_t>(area.width());
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = bitmap.row(y) + area.left;
    if (rgb == 0)
      std::memset(row, 0, width * sizeof(uint32_t));
    else
      std::fill(row, row + width, rgb);
  }
}

}  // namespace

bool RasterDC::PatBlt(int x, int y, int width, int height, uint32_t rop) {
  if (rop != BLACKNESS && rop != WHITENESS) return false;
  Bitmap& target = *surface();
  const RECT area = clipTo(target, x, y, width, height);
  if (rop == WHITENESS || !target.blank()) fill(target, area, rop == BLACKNESS ? 0x000000 : 0xFFFFFF);
  drawn(area);
  return true;
}

bool RasterDC::BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
                      uint32_t rop) {
  if (rop == BLACKNESS || rop == WHITENESS) return PatBlt(x, y, width, height, rop);
  if (rop != SRCCOPY) return false;
  const Bitmap* from = source.surface();
  if (!from) return false;
  Bitmap& to = *surface();

  // Clip to the target, then to the source placed where it lands on the target.
  const int64_t shiftX = int64_t{x} - sourceX;
  const int64_t shiftY = int64_t{y} - sourceY;
  const RECT inTarget = clipTo(to, x, y, width, height);
  const RECT area = intersect(inTarget.left, inTarget.top, inTarget.right, inTarget.bottom, shiftX, shiftY,
                              shiftX + from->width(), shiftY + from->height());
  if (!area.empty()) {
    const int fromLeft = static_cast<int>(area.left - shiftX);
    const int fromTop = static_cast<int>(area.top - shiftY);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * sizeof(uint32_t);
    // Source and target may share memory: walk the rows so that none is overwritten before
    // it is read; memmove handles the overlap within a row.
    const bool backwards = std::less<const void*>{}(from->row(fromTop) + fromLeft, to.row(area.top) + area.left);
    for (int i = 0; i < area.height(); ++i) {
      const int k = backwards ? area.height() - 1 - i : i;
      std::memmove(to.row(area.top + k) + area.left, from->row(fromTop + k) + fromLeft, rowBytes);
    }
  }
  drawn(area);
  return true;
}

std::unique_ptr<DeviceContext> RasterDC::CreateCompatibleDC() { return std::make_unique<MemoryDC>(); }

std::unique_ptr<Bitmap> RasterDC::CreateCompatibleBitmap(int width, int height) {
  auto bitmap = std::make_unique<Bitmap>(width, height);
  if (!*bitmap) return nullptr;
  return bitmap;
}

Bitmap* MemoryDC::surface() {
  Bitmap* selected = selected_.get();
  return selected ? selected : &stock_;
}

Bitmap* MemoryDC::SelectObject(Bitmap& bitmap) {
  if (&bitmap == surface()) return &bitmap;
  if (bitmap.isSelected()) return nullptr;
  Bitmap* previous = surface();
  selected_.exchange(&bitmap == &stock_ ? nullptr : &bitmap);
  return previous;
}
