/*
 * Builds and edits the LOGPALETTE block in place, through byte offsets from data(). The accessors
 * and setEntry() need an allocated block, so test the object after Allocate().
 */
#include "display/render/PaletteDescription.h"

#include "decode/PackedDib.h"

namespace {

constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t EntryBytes = 4;

}  // namespace

PaletteDescription PaletteDescription::Allocate(uint16_t count) {
  PaletteDescription block;
  // Four header bytes, the entries and one spare entry: a count of 256 takes 1032 bytes.
  const std::size_t size = std::size_t{count} * EntryBytes + 8;
  block.bytes_ = AllocateBytes(size, ByteFill::Zero);
  if (!block.bytes_) return block;
  block.size_ = size;
  WriteStruct<uint16_t>(block.data(), 0x300);
  WriteStruct(block.data() + 2, count);
  return block;
}

uint16_t PaletteDescription::version() const { return ReadStruct<uint16_t>(data()); }
uint16_t PaletteDescription::count() const { return ReadStruct<uint16_t>(data() + 2); }

// The index is not checked; the caller keeps it from 0 to count() - 1.
void PaletteDescription::setEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
  uint8_t* entry = data() + HeaderBytes + static_cast<std::size_t>(index) * EntryBytes;
  entry[0] = red;
  entry[1] = green;
  entry[2] = blue;
  entry[3] = 0;
}
