#pragma once

#include <cstdint>

// Colours as the program's texts write them: 0x00BBGGRR.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
constexpr uint8_t GetRValue(COLORREF color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GetGValue(COLORREF color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t GetBValue(COLORREF color) { return static_cast<uint8_t>(color >> 16); }

// A rectangle of pixels, right and bottom exclusive.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const RECT&) const = default;
};

struct POINT {
  int x = 0;
  int y = 0;
  bool operator==(const POINT&) const = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
  bool operator==(const SIZE&) const = default;
};

// Raster operation codes, with Windows' values.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// Stretch modes. Every mode draws the nearest source pixel here: on a true-colour surface
// that is what COLORONCOLOR asks for, and the monochrome modes' blending has no use.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// How a DIB's colour table is read: as colours (the only kind the raster draws) or as
// indices into the selected palette.
constexpr unsigned DIB_RGB_COLORS = 0;
constexpr unsigned DIB_PAL_COLORS = 1;

// Background modes of text output.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
