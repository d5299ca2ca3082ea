/*
 * Draws and measures text for a raster context, using Qt for metrics and glyph shapes. TextOut
 * fills the cell when the background mode is OPAQUE, then paints the glyphs into a temporary mask
 * and copies their solid pixels to the surface in the text colour. Coordinates arrive in units and
 * become bitmap pixels in pixelsInside; the font, mode and colours set earlier stay in the context
 * for later calls.
 */
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <utility>

#include "platform/gdi/RasterDC.h"

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// COLORREF keeps red in its low byte, the bitmap in bits 16 to 23: 0x0000FF becomes 0xFF0000.
uint32_t pixelOf(COLORREF color) { return uint32_t{GetRValue(color)} << 16 | GetGValue(color) << 8 | GetBValue(color); }

// The pixels of a rectangle of units, inside the bitmap.
QRect pixelsInside(const QRect& units, const Bitmap& bitmap) {
  const RECT pixels =
      bitmap.pixelsOf({units.left(), units.top(), units.left() + units.width(), units.top() + units.height()});
  return QRect(pixels.left, pixels.top, pixels.width(), pixels.height());
}

RECT toRect(const QRect& r) {
  if (r.isEmpty()) return {};
  // QRect's right() and bottom() are inclusive, RECT's edges exclusive, hence left plus width.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

const Font& RasterDC::font() {
  const Font* selected = font_.get();
  return selected ? *selected : DefaultFont();
}

Font* RasterDC::SelectObject(Font& next) {
  Font* previous = font_.get();
  font_.exchange(&next == &DefaultFont() ? nullptr : &next);
  return previous ? previous : &DefaultFont();
}

int RasterDC::SetBkMode(int mode) {
  // An unknown mode gives 0 and leaves the current one.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(backgroundMode_, mode);
}

COLORREF RasterDC::SetBkColor(COLORREF color) { return std::exchange(backgroundColor_, color); }

COLORREF RasterDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }

SIZE RasterDC::GetTextExtent(std::string_view text) {
  return {QFontMetrics(font().qfont()).horizontalAdvance(toQString(text)), font().cellHeight()};
}

bool RasterDC::TextOut(int x, int y, std::string_view text) {
  Bitmap& target = *surface();
  const Font& f = font();
  const QString string = toQString(text);
  const QFontMetrics metrics(f.qfont());
  const QRect cell(x, y, metrics.horizontalAdvance(string), f.cellHeight());

  QRect changed;
  if (backgroundMode_ == OPAQUE) {
    changed = pixelsInside(cell, target);
    const uint32_t background = pixelOf(backgroundColor_);
    for (int row = changed.top(); row <= changed.bottom(); ++row)
      std::fill(target.row(row) + changed.left(), target.row(row) + changed.right() + 1, background);
  }

  // Glyphs are drawn white on a transparent mask of the visible part of their ink, which may
  // reach beyond the cell (overhangs, accents), at the bitmap's pixels; the mask's opaque
  // pixels take the text colour.
  const int margin = f.cellHeight() / 2 + 1;
  // A cell height of 16 gives a margin of 9 units.
  const QRect ink = pixelsInside(cell.adjusted(-margin, -margin, margin, margin), target);
  if (!ink.isEmpty()) {
    QImage mask(ink.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    // Points are scaled first, then shifted: at scale 2 with ink.left() 10, unit 8 lands on mask
    // column 6.
    painter.translate(-ink.left(), -ink.top());
    painter.scale(target.scale(), target.scale());
    painter.setFont(f.qfont());
    painter.setPen(Qt::white);
    // drawText wants the baseline, while y is the top of the cell.
    painter.drawText(x, y + f.ascent(), string);
    painter.end();
    const uint32_t color = pixelOf(textColor_);
    for (int row = 0; row < mask.height(); ++row) {
      const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
      uint32_t* out = target.row(ink.top() + row) + ink.left();
      // Alpha from 128 up takes the full text colour and anything lower leaves the target alone,
      // so edges are not blended.
      for (int column = 0; column < mask.width(); ++column)
        if (qAlpha(in[column]) >= 128) {
          out[column] = color;
          changed |= QRect(ink.left() + column, ink.top() + row, 1, 1);
        }
    }
  }
  drawn(toRect(changed));
  return true;
}
