/*
 * Builds palettes from packed bytes or a fixed table and matches colours against their entries.
 * CreatePalette checks the stated count against the bytes given before copying, and hands
 * ownership to the caller. DefaultPalette instead returns one shared object, built on the first
 * call.
 */
#include "platform/gdi/Palette.h"

#include <cstring>
#include <limits>

int Palette::nearestIndex(COLORREF color) const {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int dr = entries_[i].peRed - GetRValue(color), dg = entries_[i].peGreen - GetGValue(color),
              db = entries_[i].peBlue - GetBValue(color);
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the first of equal entries. In the default palette (200, 200,
    // 200) gives index 7, at distance 3 * 64 = 192.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

Palette& DefaultPalette() {
  static Palette palette({{0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
                          {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
                          {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
                          {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
                          {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}});
  return palette;
}

std::unique_ptr<Palette> CreatePalette(std::span<const uint8_t> logPalette) {
  // The count ends at byte 4, so this check also keeps the subtraction below from wrapping. Twenty
  // entries need 4 + 80 bytes; surplus bytes are ignored.
  if (logPalette.size() < 4) return nullptr;
  uint16_t count;
  std::memcpy(&count, logPalette.data() + 2, sizeof count);
  if (logPalette.size() - 4 < std::size_t{count} * sizeof(PALETTEENTRY)) return nullptr;
  // Entry by entry: an empty vector has no storage to copy into.
  std::vector<PALETTEENTRY> entries(count);
  for (std::size_t i = 0; i < entries.size(); ++i)
    std::memcpy(&entries[i], logPalette.data() + 4 + i * sizeof(PALETTEENTRY), sizeof(PALETTEENTRY));
  return std::make_unique<Palette>(std::move(entries));
}
