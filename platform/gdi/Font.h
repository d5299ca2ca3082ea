#pragma once

#include <memory>
#include <string_view>

#include "platform/gdi/GdiObject.h"

class QFont;

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;
constexpr unsigned ANSI_CHARSET = 0;
constexpr unsigned OUT_DEFAULT_PRECIS = 0;
constexpr unsigned CLIP_DEFAULT_PRECIS = 0;
constexpr unsigned DEFAULT_QUALITY = 0;
constexpr unsigned DEFAULT_PITCH = 0;
constexpr unsigned FF_ROMAN = 0x10;
constexpr unsigned FF_SWISS = 0x20;
constexpr unsigned FF_MODERN = 0x30;

// A font drawn by Qt's font engine, without anti-aliasing so that every text pixel has exactly
// the text colour. Its cell (ascent plus descent) is as high as asked.
class Font : public GdiObject {
 public:
  // `cellHeight` in pixels; `weight` 100 (thin) to 900 (heavy).
  Font(std::string_view family, int cellHeight, int weight, bool italic, bool underline, bool strikeOut);
  ~Font();

  const QFont& qfont() const { return *font_; }
  int cellHeight() const { return cellHeight_; }
  int ascent() const { return ascent_; }
  int weight() const { return weight_; }

 private:
  std::unique_ptr<QFont> font_;
  int cellHeight_ = 0;
  int weight_ = 0;
  int ascent_ = 0;
};

// The font a device context has before any other is selected.
Font& DefaultFont();

// A font by Windows' logical description (LOGFONT). A positive height is the cell
// height, a negative one the character height without internal leading, 0 the default height.
// The face name picks the family; without one, the family bits of `pitchAndFamily` do (FF_ROMAN:
// the installed serif face, FF_MODERN: monospace, else sans serif). Width, escapement,
// orientation, character set, precisions and quality are not honoured: text is drawn
// horizontally, at the face's own proportions, without smoothing.
std::unique_ptr<Font> CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                                 bool underline, bool strikeOut, unsigned charSet, unsigned outPrecision,
                                 unsigned clipPrecision, unsigned quality, unsigned pitchAndFamily,
                                 std::string_view faceName);
