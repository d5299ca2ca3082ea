#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/DibCompression.h"
#include "platform/gdi/GdiTypes.h"

// One colour channel of a 16- or 32-bit pixel: (pixel & mask) >> shift, narrowed to at most
// 8 bits by `narrow`, then widened to 0..255 through `scale`.
struct DibChannel {
  uint32_t mask = 0;
  int shift = 0;
  int narrow = 0;
  std::array<uint8_t, 256> scale{};

  uint32_t operator()(uint32_t pixel) const { return scale[((pixel & mask) >> shift) >> narrow]; }
};

// A packed DIB as the raster draws it, checked against its block: everything the drawing
// reads lies inside the block. Colours are 0x00RRGGBB.
struct DibFormat {
  int width = 0;
  int height = 0;        // rows, always positive
  bool topDown = false;  // first row in memory is the top row
  int bitCount = 0;
  uint32_t compression = DIB_BI_RGB;
  std::array<uint32_t, 256> colors{};  // indices beyond the table are black
  DibChannel red, green, blue;         // 16 and 32 bits per pixel
  std::size_t stride = 0;              // bytes per row, padded to 4
  std::span<const uint8_t> bits;       // from the first pixel row to the end of the block

  bool compressed() const { return compression == DIB_BI_RLE8 || compression == DIB_BI_RLE4; }
  uint32_t color(uint32_t pixel) const { return red(pixel) << 16 | green(pixel) << 8 | blue(pixel); }
};

// Reads the header at offset 0 of `block` and the colour table or masks behind it; the pixels
// start at `bitsOffset`. Nothing when the header is not one the raster draws (bad size, bit
// count, compression or dimensions) or the table runs past the block. Uncompressed rows are
// checked by the caller, who knows how many rows it needs (RowsFit).
std::optional<DibFormat> ReadDibFormat(std::span<const uint8_t> block, std::size_t bitsOffset, unsigned usage);

// True when `rows` uncompressed rows lie in the block.
bool RowsFit(const DibFormat& format, uint64_t rows);
