#pragma once

#include <cstdint>

// The bytes of one DIB row: `width` pixels of `bitCount` bits, padded to a multiple of 4.
constexpr uint64_t DibStride(uint64_t width, uint64_t bitCount) { return (width * bitCount + 31) / 32 * 4; }
