/*
 * Allocates the owned blocks that hold pictures and works out from a header where the colour table
 * and pixel rows lie. The size field at the front selects the core or the information layout, and
 * entry size and colour count follow from it. `DibBits` and `DibColorCount` read the header
 * unchecked, while `ReadDibGeometry` tests the block's length before it uses the same helpers.
 */
#include "decode/PackedDib.h"

#include "platform/gdi/DibStride.h"

namespace {

constexpr uint32_t CoreHeaderSize = sizeof(BITMAPCOREHEADER);

bool isCore(const uint8_t* header) { return ReadStruct<uint32_t>(header) == CoreHeaderSize; }

std::size_t colorEntrySize(const uint8_t* header) { return isCore(header) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD); }

uint16_t colorCountForBits(unsigned bitCount) {
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

std::size_t bitsOffset(const uint8_t* header) {
  // An 8-bit picture with `biClrUsed` 0 behind a 40-byte header gives 40 + 256 × 4 = 1064; behind
  // a core header, 12 + 256 × 3 = 780.
  return ReadStruct<uint32_t>(header) + std::size_t{DibColorCount(header)} * colorEntrySize(header);
}

// Behind a plain information header, a bit-field picture keeps its three colour masks before
// its pixels; larger headers hold them inside.
std::size_t maskBytes(const uint8_t* header) {
  if (ReadStruct<uint32_t>(header) != sizeof(BITMAPINFOHEADER)) return 0;
  return ReadStruct<BITMAPINFOHEADER>(header).biCompression == DIB_BI_BITFIELDS ? 3 * sizeof(uint32_t) : 0;
}

}  // namespace

PackedDib PackedDib::Allocate(int64_t size, Fill fill) {
  PackedDib dib;
  // Tested while still signed, since a negative size cast to `size_t` would become huge.
  if (size < 0 || size > MaxSize) return dib;
  if (size > 0) {
    dib.bytes_ =
        AllocateBytes(static_cast<std::size_t>(size), fill == Fill::Zero ? ByteFill::Zero : ByteFill::Uninitialised);
    if (!dib.bytes_) return dib;
    dib.size_ = static_cast<std::size_t>(size);
  }
  // Reached for size 0 as well, so such a block counts as allocated though it holds no bytes.
  dib.allocated_ = true;
  return dib;
}

uint16_t DibColorCount(const uint8_t* header) {
  if (isCore(header)) return colorCountForBits(ReadStruct<BITMAPCOREHEADER>(header).bcBitCount);
  const auto info = ReadStruct<BITMAPINFOHEADER>(header);
  if (info.biClrUsed != 0) return static_cast<uint16_t>(info.biClrUsed);
  return colorCountForBits(info.biBitCount);
}

uint8_t* DibBits(uint8_t* header) { return header + bitsOffset(header); }
const uint8_t* DibBits(const uint8_t* header) { return header + bitsOffset(header); }

std::optional<DibGeometry> ReadDibGeometry(std::span<const uint8_t> block) {
  if (block.size() < sizeof(uint32_t)) return std::nullopt;
  const uint8_t* header = block.data();
  const uint32_t headerSize = ReadStruct<uint32_t>(header);
  const bool core = headerSize == CoreHeaderSize;
  // The helpers below copy a whole header structure, so it must fit in the block before they are
  // called.
  if (block.size() < (core ? sizeof(BITMAPCOREHEADER) : sizeof(BITMAPINFOHEADER))) return std::nullopt;
  if (headerSize > block.size()) return std::nullopt;

  DibGeometry g{};
  g.core = core;
  if (core) {
    const auto c = ReadStruct<BITMAPCOREHEADER>(header);
    g.width = c.bcWidth;
    g.height = c.bcHeight;
    g.bitCount = c.bcBitCount;
    g.compression = DIB_BI_RGB;
  } else {
    const auto i = ReadStruct<BITMAPINFOHEADER>(header);
    // The cast keeps both sides within 0 to 65535, so `rowsFit` never converts a negative height.
    g.width = static_cast<uint16_t>(i.biWidth);
    g.height = static_cast<uint16_t>(i.biHeight);
    g.bitCount = i.biBitCount;
    g.compression = i.biCompression;
  }
  g.colorCount = DibColorCount(header);
  g.colorEntrySize = colorEntrySize(header);
  g.colorTableOffset = headerSize;
  // A 16-bit bit-field picture without a colour table starts at 40 + 0 + 12 = 52.
  g.bitsOffset = bitsOffset(header) + maskBytes(header);
  // Only header, table and masks are checked here; a caller that reads pixels must also ask
  // `rowsFit`.
  if (g.bitsOffset > block.size()) return std::nullopt;
  g.stride = DibStride(static_cast<uint64_t>(g.width), static_cast<uint64_t>(g.bitCount));
  g.blockSize = block.size();
  return g;
}
