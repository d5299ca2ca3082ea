#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/Bytes.h"

// Small packed DIBs built byte by byte for the raster tests.
struct TestDib {
  std::vector<uint8_t> block;
  std::size_t bitsOffset = 0;
};

// An information header, a colour table (0x00RRGGBB entries) and the pixel bytes as given.
inline TestDib infoDib(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression,
                       const std::vector<uint32_t>& colors, const std::vector<uint8_t>& bits,
                       const std::vector<uint32_t>& masks = {}) {
  TestDib dib;
  auto& b = dib.block;
  putInfoHeader(b, width, height, bitCount, compression, static_cast<uint32_t>(bits.size()),
                static_cast<uint32_t>(colors.size()));
  for (uint32_t m : masks) put32(b, m);
  for (uint32_t c : colors) put32(b, c);
  dib.bitsOffset = b.size();
  b.insert(b.end(), bits.begin(), bits.end());
  return dib;
}

// 24-bit rows of 0x00RRGGBB pixels, given top row first, stored bottom-up (or top-down).
inline TestDib rgb24Dib(int width, const std::vector<std::vector<uint32_t>>& rowsFromTop, bool topDown = false) {
  std::vector<uint8_t> bits;
  const int height = static_cast<int>(rowsFromTop.size());
  for (int i = 0; i < height; ++i) {
    const auto& row = rowsFromTop[topDown ? i : height - 1 - i];
    for (uint32_t p : row) {
      bits.push_back(static_cast<uint8_t>(p));
      bits.push_back(static_cast<uint8_t>(p >> 8));
      bits.push_back(static_cast<uint8_t>(p >> 16));
    }
    while (bits.size() % 4) bits.push_back(0);
  }
  return infoDib(width, topDown ? -height : height, 24, 0, {}, bits);
}
