#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Append a value as 2 or 4 little-endian bytes, as the file formats store them.
inline void put16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void put32(Bytes& out, uint32_t value) {
  put16(out, static_cast<uint16_t>(value));
  put16(out, static_cast<uint16_t>(value >> 16));
}

// A 40-byte DIB information header, field by field.
inline void putInfoHeader(Bytes& out, int32_t width, int32_t height, uint16_t bitCount, uint32_t compression = 0,
                          uint32_t sizeImage = 0, uint32_t colorsUsed = 0) {
  put32(out, 40);
  put32(out, static_cast<uint32_t>(width));
  put32(out, static_cast<uint32_t>(height));
  put16(out, 1);  // planes
  put16(out, bitCount);
  put32(out, compression);
  put32(out, sizeImage);
  put32(out, 0);  // pixels per metre, across and down
  put32(out, 0);
  put32(out, colorsUsed);
  put32(out, 0);  // important colours
}
