#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "decode/DibHeaders.h"
#include "platform/system/HeapBytes.h"

// Access to a locked block: the bytes stay valid while the lock lives. A failed lock (no
// block, or a block of zero bytes) converts to false and holds no bytes.
template <typename Byte>
class DibLock {
 public:
  DibLock() = default;
  DibLock(Byte* data, std::size_t size) : data_(data), size_(size) {}

  explicit operator bool() const { return data_ != nullptr; }
  Byte* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::span<Byte> bytes() const { return {data_, size_}; }

 private:
  Byte* data_ = nullptr;
  std::size_t size_ = 0;
};

// A device-independent bitmap packed into one contiguous, owned block: header, colour
// table, then bottom-up rows padded to 4 bytes. An empty PackedDib is "no picture".
// Owners free it by destroying or reassigning it; it moves but never copies.
class PackedDib {
 public:
  enum class Fill { Zero, Uninitialised };

  PackedDib() = default;
  PackedDib(PackedDib&& other) noexcept { *this = std::move(other); }
  PackedDib& operator=(PackedDib&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    allocated_ = std::exchange(other.allocated_, false);
    return *this;
  }
  PackedDib(const PackedDib&) = delete;
  PackedDib& operator=(const PackedDib&) = delete;

  // The largest block handed out. Far beyond any picture the program shows (a 40-megapixel
  // 24-bit picture takes 120 MB), it keeps a few bytes of a forged header from committing
  // gigabytes that a decoder would then fill row by row.
  static constexpr int64_t MaxSize = int64_t{1} << 30;

  // A block of `size` bytes, or no picture when the size is negative or above MaxSize or
  // memory is short. A zero-byte block exists but cannot be locked.
  static PackedDib Allocate(int64_t size, Fill fill = Fill::Zero);

  explicit operator bool() const { return allocated_; }
  std::size_t size() const { return size_; }

  DibLock<uint8_t> lock() { return size_ ? DibLock<uint8_t>(bytes_.get(), size_) : DibLock<uint8_t>(); }
  DibLock<const uint8_t> lock() const {
    return size_ ? DibLock<const uint8_t>(bytes_.get(), size_) : DibLock<const uint8_t>();
  }

 private:
  HeapBytes bytes_;
  std::size_t size_ = 0;
  bool allocated_ = false;
};

template <typename T>
T ReadStruct(const uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void WriteStruct(uint8_t* at, const T& value) {
  std::memcpy(at, &value, sizeof value);
}

// The colour-table entry count of a locked header: biClrUsed (low 16 bits) when an
// information header sets it, otherwise 2, 16 or 256 for 1, 4 or 8 bits, else 0. A first
// field of exactly 12 marks a core header; anything else is an information header.
// The header must lie wholly in the block (see ReadDibGeometry for a checked walk).
uint16_t DibColorCount(const uint8_t* header);

// The first pixel row: header + first field + colour count × entry size (3 behind a core
// header, 4 behind an information header). It does not know the colour masks of a bit-field
// picture; ReadDibGeometry gives where such pixels really start.
uint8_t* DibBits(uint8_t* header);
const uint8_t* DibBits(const uint8_t* header);

// What a consumer needs to walk a block without reading outside it.
struct DibGeometry {
  bool core;   // a BITMAPCOREHEADER
  int width;   // low 16 bits of biWidth, or bcWidth
  int height;  // low 16 bits of biHeight, or bcHeight
  int bitCount;
  uint32_t compression;  // DIB_BI_RGB for core headers
  uint16_t colorCount;
  std::size_t colorEntrySize;
  std::size_t colorTableOffset;
  // Where the pixels start, for drawing and writing: DibBits, and past the three colour
  // masks that a bit-field picture keeps behind a 40-byte header.
  std::size_t bitsOffset;
  std::size_t stride;  // bytes per row, padded to 4
  std::size_t blockSize;

  // True when every row of an uncompressed picture lies in the block.
  bool rowsFit() const { return bitsOffset + stride * static_cast<std::size_t>(height) <= blockSize; }
};

// The geometry of a locked block, or nothing when the block cannot hold its header and
// colour table. Widths and heights are read as 16-bit values, as the display core does.
std::optional<DibGeometry> ReadDibGeometry(std::span<const uint8_t> block);
