#include "platform/gdi/Font.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int DefaultCellHeight = 16;
constexpr unsigned FamilyMask = 0xF0;

// The generic family a face name stands for, so that a missing face falls back to its kind.
QFont::StyleHint hintFor(std::string_view family) {
  if (family == "DejaVu Serif") return QFont::Serif;
  if (family == "DejaVu Sans Mono") return QFont::Monospace;
  return QFont::AnyStyle;
}

QFont makeFont(std::string_view family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut) {
  QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
  font.setStyleHint(hintFor(family), QFont::NoAntialias);
  font.setPixelSize(std::max(pixelSize, 1));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == FW_DONTCARE ? FW_NORMAL : weight, 1, 1000)));
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeOut);
  return font;
}

}  // namespace

Font::Font(std::string_view family, int cellHeight, int weight, bool italic, bool underline, bool strikeOut) {
  cellHeight_ = std::max(cellHeight, 1);
  weight_ = weight;
  // The largest pixel size whose ascent and descent fit the cell, searched from the size the
  // face's proportions suggest.
  QFont font = makeFont(family, cellHeight_, weight, italic, underline, strikeOut);
  auto cellAt = [&](int size) {
    font.setPixelSize(size);
    return QFontMetrics(font).height();
  };
  int size = std::max<int>(1, static_cast<int>(int64_t{cellHeight_} * cellHeight_ / std::max(cellAt(cellHeight_), 1)));
  while (size > 1 && cellAt(size) > cellHeight_) --size;
  while (size < 2 * cellHeight_ && cellAt(size + 1) <= cellHeight_) ++size;  // bounded for fixed-size faces
  font.setPixelSize(size);
  ascent_ = QFontMetrics(font).ascent();
  font_ = std::make_unique<QFont>(font);
}

Font::~Font() = default;

Font& DefaultFont() {
  // Made on first use, once the application exists, and never destroyed: Qt's font data
  // must not be released after the application has gone.
  static Font& font = *new Font("DejaVu Sans", DefaultCellHeight, FW_BOLD, false, false, false);
  return font;
}

std::unique_ptr<Font> CreateFont(int height, int, int, int, int weight, bool italic, bool underline, bool strikeOut,
                                 unsigned, unsigned, unsigned, unsigned, unsigned pitchAndFamily,
                                 std::string_view faceName) {
  std::string_view family = faceName;
  if (family.empty()) {
    switch (pitchAndFamily & FamilyMask) {
      case FF_ROMAN: family = "DejaVu Serif"; break;
      case FF_MODERN: family = "DejaVu Sans Mono"; break;
      default: family = "DejaVu Sans"; break;
    }
  }
  if (height == 0) height = DefaultCellHeight;
  if (height > 0) return std::make_unique<Font>(family, height, weight, italic, underline, strikeOut);
  // A character height: the cell is the character plus the face's internal leading.
  const QFont probe = makeFont(family, -height, weight, italic, underline, strikeOut);
  return std::make_unique<Font>(family, QFontMetrics(probe).height(), weight, italic, underline, strikeOut);
}
