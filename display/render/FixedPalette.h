#pragma once

#include <array>
#include <cstdint>

// The palette offered for showing every picture alike: a 3-3-2 colour cube of 256 entries,
// red, green, blue each; entry 0 is black and entry 255 white.
struct FixedPaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

constexpr std::array<FixedPaletteEntry, 256> MakeFixedPalette() {
  constexpr uint8_t eighths[8] = {0, 36, 73, 109, 146, 182, 219, 255};  // k * 255 / 7, rounded
  constexpr uint8_t quarters[4] = {0, 85, 170, 255};
  std::array<FixedPaletteEntry, 256> palette{};
  for (int i = 0; i < 256; ++i) palette[i] = {eighths[i / 32], eighths[(i / 4) % 8], quarters[i % 4]};
  return palette;
}

inline constexpr std::array<FixedPaletteEntry, 256> FixedPalette = MakeFixedPalette();
