#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gdi/RasterDC.h"

const Pen& RasterDC::pen() {
  const Pen* selected = pen_.get();
  return selected ? *selected : *GetStockObject(BLACK_PEN);
}

Pen* RasterDC::SelectObject(Pen& next) {
  Pen* previous = pen_.get();
  pen_.exchange(&next == GetStockObject(BLACK_PEN) ? nullptr : &next);
  return previous ? previous : GetStockObject(BLACK_PEN);
}

bool RasterDC::MoveTo(int x, int y) {
  positionX_ = x;
  positionY_ = y;
  return true;
}

bool RasterDC::LineTo(int x, int y) {
  const int64_t fromX = std::exchange(positionX_, x), fromY = std::exchange(positionY_, y);
  const Pen& p = pen();
  if (!p.draws()) return true;
  Bitmap& target = *surface();
  const uint32_t color = uint32_t{GetRValue(p.color())} << 16 | GetGValue(p.color()) << 8 | GetBValue(p.color());
  const int half = (p.width() - 1) / 2;

  // Point i of the line lies i steps along the longer axis and, on the shorter one, at the
  // rounded share of the way: the pixels a stepping line algorithm would visit. Only the
  // steps that can reach the bitmap are walked, so a far-off line costs nothing.
  const int64_t dx = x - fromX, dy = y - fromY;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
  const int64_t major0 = alongX ? fromX : fromY, minor0 = alongX ? fromY : fromX;
  const int64_t majorSign = (alongX ? dx : dy) < 0 ? -1 : 1, minorDelta = alongX ? dy : dx;
  const int64_t majorLimit = alongX ? target.logicalWidth() : target.logicalHeight();
  int64_t first = 0, last = steps - 1;
  const int64_t low = -p.width() - major0, high = majorLimit + p.width() - major0;  // major offsets in reach
  if (majorSign > 0) {
    first = std::max(first, low);
    last = std::min(last, high);
  } else {
    first = std::max(first, -high);
    last = std::min(last, -low);
  }

  RECT changed{};
  for (int64_t i = first; i <= last; ++i) {
    const int64_t major = major0 + majorSign * i;
    // Lengths reach 2^32, so the product needs more than 64 bits.
    const int64_t share =
        steps ? static_cast<int64_t>((__int128{2} * i * std::llabs(minorDelta) + steps) / (2 * steps)) : 0;
    const int64_t minor = minor0 + (minorDelta < 0 ? -share : share);
    const int64_t px = alongX ? major : minor, py = alongX ? minor : major;
    // The pen's square of units, on the bitmap's pixels.
    const int64_t left = std::max<int64_t>(target.pixelEdge(px - half), 0),
                  right = std::min<int64_t>(target.pixelEdge(px - half + p.width()), target.width());
    const int64_t top = std::max<int64_t>(target.pixelEdge(py - half), 0),
                  bottom = std::min<int64_t>(target.pixelEdge(py - half + p.width()), target.height());
    if (left >= right || top >= bottom) continue;
    for (int64_t row = top; row < bottom; ++row)
      std::fill(target.row(static_cast<int>(row)) + left, target.row(static_cast<int>(row)) + right, color);
    const RECT dot{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    changed = changed.empty() ? dot
                              : RECT{std::min(changed.left, dot.left), std::min(changed.top, dot.top),
                                     std::max(changed.right, dot.right), std::max(changed.bottom, dot.bottom)};
  }
  drawn(changed);
  return true;
}
