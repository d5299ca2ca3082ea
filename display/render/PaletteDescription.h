#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/system/HeapBytes.h"

// The logical-palette description of the current picture, kept in one zero-filled block as
// the palette calls read it: palVersion (0x300) and palNumEntries as 16-bit words, then the
// entries, 4 bytes each (red, green, blue, flags). The block has room for one entry more than
// it describes, as the description was always allocated.
class PaletteDescription {
 public:
  // A description of `count` black entries, or an empty block when memory is short.
  static PaletteDescription Allocate(uint16_t count);

  PaletteDescription() = default;

  explicit operator bool() const { return bytes_ != nullptr; }
  uint16_t version() const;
  uint16_t count() const;
  void setEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }

 private:
  HeapBytes bytes_;
  std::size_t size_ = 0;
};
