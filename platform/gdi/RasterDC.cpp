#include "platform/gdi/RasterDC.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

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

// The pixels of the units (x, y, width, height) inside a bitmap.
RECT clipTo(const Bitmap& bitmap, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return intersect(bitmap.pixelEdge(x), bitmap.pixelEdge(y), bitmap.pixelEdge(int64_t{x} + width),
                   bitmap.pixelEdge(int64_t{y} + height), 0, 0, bitmap.width(), bitmap.height());
}

// For each of the pixels [first, first + count) of a target axis that spans [start, start +
// length) pixels, the nearest of the source axis's pixels [sourceStart, sourceStart +
// sourceLength), or -1 where that lies outside [0, sourceLimit).
std::vector<int> nearestPixels(int first, int count, int64_t start, int64_t length, int64_t sourceStart,
                               int64_t sourceLength, int sourceLimit) {
  std::vector<int> nearest(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int64_t s = sourceStart + ((2 * (first + i - start) + 1) * sourceLength) / (2 * length);
    nearest[static_cast<std::size_t>(i)] = s >= 0 && s < sourceLimit ? static_cast<int>(s) : -1;
  }
  return nearest;
}

// A copy between bitmaps of different scales (a bitmap kept from before its window moved to a
// screen of another pixel ratio): each target pixel takes the nearest source pixel. Gives the
// part of the target written.
RECT copyRescaled(Bitmap& to, const Bitmap& from, int x, int y, int width, int height, int sourceX, int sourceY) {
  const RECT area = clipTo(to, x, y, width, height);
  if (area.empty()) return {};
  const int64_t left = to.pixelEdge(x), top = to.pixelEdge(y);
  const int64_t sourceLeft = from.pixelEdge(sourceX), sourceTop = from.pixelEdge(sourceY);
  const std::vector<int> columns =
      nearestPixels(area.left, area.width(), left, to.pixelEdge(int64_t{x} + width) - left, sourceLeft,
                    from.pixelEdge(int64_t{sourceX} + width) - sourceLeft, from.width());
  const std::vector<int> rows =
      nearestPixels(area.top, area.height(), top, to.pixelEdge(int64_t{y} + height) - top, sourceTop,
                    from.pixelEdge(int64_t{sourceY} + height) - sourceTop, from.height());
  // The mapping is monotonic, so the pixels with a source form one run on each axis.
  const auto inside = [](int source) { return source >= 0; };
  const auto firstColumn = std::find_if(columns.begin(), columns.end(), inside);
  const auto firstRow = std::find_if(rows.begin(), rows.end(), inside);
  if (firstColumn == columns.end() || firstRow == rows.end()) return {};
  const int columnFrom = static_cast<int>(firstColumn - columns.begin());
  const int columnTo = static_cast<int>(std::find_if_not(firstColumn, columns.end(), inside) - columns.begin());
  const int rowFrom = static_cast<int>(firstRow - rows.begin());
  const int rowTo = static_cast<int>(std::find_if_not(firstRow, rows.end(), inside) - rows.begin());
  for (int j = rowFrom; j < rowTo; ++j) {
    const uint32_t* in = from.row(rows[static_cast<std::size_t>(j)]);
    uint32_t* out = to.row(area.top + j) + area.left;
    for (int i = columnFrom; i < columnTo; ++i) out[i] = in[columns[static_cast<std::size_t>(i)]];
  }
  return {area.left + columnFrom, area.top + rowFrom, area.left + columnTo, area.top + rowTo};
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
  if (from->scale() != to.scale()) {
    drawn(copyRescaled(to, *from, x, y, width, height, sourceX, sourceY));
    return true;
  }

  // Clip to the target, then to the source placed where it lands on the target.
  const int64_t shiftX = to.pixelEdge(x) - from->pixelEdge(sourceX);
  const int64_t shiftY = to.pixelEdge(y) - from->pixelEdge(sourceY);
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

std::unique_ptr<DeviceContext> RasterDC::CreateCompatibleDC() { return std::make_unique<MemoryDC>(surface()->scale()); }

std::unique_ptr<Bitmap> RasterDC::CreateCompatibleBitmap(int width, int height) {
  auto bitmap = std::make_unique<Bitmap>(width, height, surface()->scale(), BlockReuse::Kept);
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
