#include "display/render/PaletteDescription.h"

#include <cstring>

namespace {

constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t EntryBytes = 4;

uint16_t readWord(const uint8_t* at) {
  uint16_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void writeWord(uint8_t* at, uint16_t value) { std::memcpy(at, &value, sizeof value); }

}  // namespace

PaletteDescription PaletteDescription::Allocate(uint16_t count) {
  PaletteDescription block;
  const std::size_t size = std::size_t{count} * EntryBytes + 8;
  block.bytes_.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
  if (!block.bytes_) return block;
  block.size_ = size;
  writeWord(block.data(), 0x300);
  writeWord(block.data() + 2, count);
  return block;
}

uint16_t PaletteDescription::version() const { return readWord(data()); }
uint16_t PaletteDescription::count() const { return readWord(data() + 2); }

void PaletteDescription::setEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
  uint8_t* entry = data() + HeaderBytes + static_cast<std::size_t>(index) * EntryBytes;
  entry[0] = red;
  entry[1] = green;
  entry[2] = blue;
  entry[3] = 0;
}
