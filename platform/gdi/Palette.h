#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

struct PALETTEENTRY {
  uint8_t peRed;
  uint8_t peGreen;
  uint8_t peBlue;
  uint8_t peFlags;
};
static_assert(sizeof(PALETTEENTRY) == 4);

// A logical palette. The screen is true colour, so selecting and realizing one is bookkeeping
// (what a capture's colour table is built from); no drawing goes through it.
class Palette : public GdiObject {
 public:
  explicit Palette(std::vector<PALETTEENTRY> entries) : entries_(std::move(entries)) {}

  const std::vector<PALETTEENTRY>& entries() const { return entries_; }

  // The entry closest to `color` (0x00BBGGRR) by squared distance, the first of equals; 0 when empty.
  int nearestIndex(COLORREF color) const;

 private:
  std::vector<PALETTEENTRY> entries_;
};

// The palette a device context has before any other is selected: the twenty colours a palette
// screen always shows.
Palette& DefaultPalette();

// Builds a palette from a LOGPALETTE description: palVersion and palNumEntries (16 bits each),
// then the entries (red, green, blue, flags). Null when the entries run past the bytes given.
// A description of no entries makes an empty palette.
std::unique_ptr<Palette> CreatePalette(std::span<const uint8_t> logPalette);

// Makes the next realization map the palette afresh; bookkeeping only here.
inline bool UnrealizeObject(Palette&) { return true; }
