/*
 * Keeps the palette selection of a raster context and answers its colour queries. Colours pass
 * through as RGB; only a palette-index colour is looked up, in the selected palette or the default
 * one.
 */
#include "platform/gdi/RasterDC.h"

namespace {
constexpr COLORREF PaletteIndexFlag = 0x01000000;
constexpr int TrueColorBits = 32;
}  // namespace

const Palette& RasterDC::palette() {
  const Palette* selected = palette_.get();
  return selected ? *selected : DefaultPalette();
}

Palette* RasterDC::SelectPalette(Palette* next, bool) {
  // A null palette changes nothing.
  if (!next) return nullptr;
  Palette* previous = palette_.get();
  palette_.exchange(next == &DefaultPalette() ? nullptr : next);
  return previous ? previous : &DefaultPalette();
}

unsigned RasterDC::RealizePalette() { return static_cast<unsigned>(palette().entries().size()); }

COLORREF RasterDC::GetNearestColor(COLORREF color) {
  if ((color & 0xFF000000) == PaletteIndexFlag) {
    const auto& entries = palette().entries();
    // 0x01000003 asks for entry 3; an index past the end gives black.
    const std::size_t index = color & 0xFFFF;
    if (index >= entries.size()) return 0;
    return RGB(entries[index].peRed, entries[index].peGreen, entries[index].peBlue);
  }
  return color & 0x00FFFFFF;
}

int RasterDC::GetDeviceCaps(int index) {
  switch (index) {
    case BITSPIXEL: return TrueColorBits;
    case PLANES: return 1;
    default: return 0;
  }
}
