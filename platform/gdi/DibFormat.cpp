/*
 * Turns the leading bytes of a packed DIB into a DibFormat, or into nothing when a check fails.
 * ReadDibFormat takes the fields from the short or long header, lets supported() judge them, then
 * fills either the colour table or the three channels. Each size is checked before the bytes it
 * covers are read, so the order of the steps matters. Pixel rows are not checked there; RowsFit
 * does that from the stride and bits it stored.
 */
#include "platform/gdi/DibFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/gdi/DibStride.h"

namespace {

constexpr uint32_t CoreHeaderSize = 12;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t MasksInHeaderSize = 52;  // headers from here on carry their masks at offset 40

// Copies bytes because a field may sit at an unaligned address. The caller must have checked that
// the block reaches that far.
uint32_t read32(std::span<const uint8_t> block, std::size_t at) {
  uint32_t value;
  std::memcpy(&value, block.data() + at, sizeof value);
  return value;
}

uint16_t read16(std::span<const uint8_t> block, std::size_t at) {
  uint16_t value;
  std::memcpy(&value, block.data() + at, sizeof value);
  return value;
}

DibChannel channel(uint32_t mask) {
  DibChannel c;
  c.mask = mask;
  // An absent channel keeps its zeroed scale and reads as 0; going on would divide by a zero top.
  if (mask == 0) return c;
  c.shift = std::countr_zero(mask);
  const int bits = 32 - std::countl_zero(mask) - c.shift;
  c.narrow = bits > 8 ? bits - 8 : 0;
  const uint32_t top = (mask >> c.shift) >> c.narrow;
  // Rounds to nearest: mask 0x03E0 gives shift 5, 5 bits and top 31, so 16 becomes (4080 + 15) /
  // 31 = 132.
  for (uint32_t v = 0; v <= top; ++v) c.scale[v] = static_cast<uint8_t>((v * 255 + top / 2) / top);
  return c;
}

bool supported(int bitCount, uint32_t compression, bool topDown) {
  switch (compression) {
    case DIB_BI_RGB:
      return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    case DIB_BI_RLE8: return bitCount == 8 && !topDown;
    case DIB_BI_RLE4: return bitCount == 4 && !topDown;
    case DIB_BI_BITFIELDS: return bitCount == 16 || bitCount == 32;
    default: return false;
  }
}

}  // namespace

std::optional<DibFormat> ReadDibFormat(std::span<const uint8_t> block, std::size_t bitsOffset, unsigned usage) {
  if (usage != DIB_RGB_COLORS || block.size() < CoreHeaderSize) return std::nullopt;
  const uint32_t headerSize = read32(block, 0);
  const bool core = headerSize == CoreHeaderSize;
  if (!core && (headerSize < InfoHeaderSize || headerSize > block.size())) return std::nullopt;

  DibFormat f;
  int64_t height;
  uint32_t colorsUsed = 0;
  if (core) {
    f.width = read16(block, 4);
    height = read16(block, 6);
    f.bitCount = read16(block, 10);
  } else {
    f.width = static_cast<int32_t>(read32(block, 4));
    height = static_cast<int32_t>(read32(block, 8));
    f.bitCount = read16(block, 14);
    f.compression = read32(block, 16);
    colorsUsed = read32(block, 32);
  }
  f.topDown = height < 0;
  // The lowest 32-bit height is refused because its negation does not fit an int.
  if (f.width <= 0 || height == 0 || height < -INT32_MAX) return std::nullopt;
  f.height = static_cast<int>(f.topDown ? -height : height);
  if (!supported(f.bitCount, f.compression, f.topDown)) return std::nullopt;

  const std::size_t entrySize = core ? 3 : 4;
  if (f.bitCount <= 8) {
    // Zero means a full table, and larger counts are cut to it: at 8 bits, 300 becomes 256, the
    // size of colors.
    const uint64_t entries = std::min<uint64_t>(colorsUsed ? colorsUsed : 1u << f.bitCount, 1u << f.bitCount);
    if (headerSize + entries * entrySize > block.size()) return std::nullopt;
    for (std::size_t i = 0; i < entries; ++i) {
      const uint8_t* entry = block.data() + headerSize + i * entrySize;
      f.colors[i] = uint32_t{entry[2]} << 16 | uint32_t{entry[1]} << 8 | entry[0];
    }
  } else if (f.bitCount != 24) {
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (f.bitCount == 32) masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    if (f.compression == DIB_BI_BITFIELDS) {
      // Shorter headers have the masks right behind them, longer ones inside.
      const std::size_t at = headerSize >= MasksInHeaderSize ? InfoHeaderSize : headerSize;
      if (at + 12 > block.size()) return std::nullopt;
      for (int i = 0; i < 3; ++i) masks[i] = read32(block, at + 4 * i);
    }
    f.red = channel(masks[0]);
    f.green = channel(masks[1]);
    f.blue = channel(masks[2]);
  }

  f.stride = DibStride(static_cast<uint64_t>(f.width), static_cast<uint64_t>(f.bitCount));
  if (bitsOffset > block.size()) return std::nullopt;
  f.bits = block.subspan(bitsOffset);
  return f;
}

// Dividing avoids the overflow that rows * stride could hit. The stride must not be zero;
// ReadDibFormat gives at least 4.
bool RowsFit(const DibFormat& format, uint64_t rows) { return rows <= format.bits.size() / format.stride; }
