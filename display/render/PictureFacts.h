#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// What the renderer reads of a locked picture. Sizes are the header's full values, the height
// without its sign (a negative height only marks rows stored top-down, which the raster reads).
struct PictureFacts {
  int width;
  int height;
  int bitCount;
  uint16_t colorCount;
  const uint8_t* colorTable;
  std::size_t colorEntrySize;
  std::size_t bitsOffset;

  // Pictures of 16, 24 and 32 bits carry their colours in their pixels: they need no palette
  // and leave the one built for indexed pictures in place.
  bool indexed() const { return bitCount <= 8; }
};

// Nothing when the block cannot hold its header and colour table.
std::optional<PictureFacts> ReadPictureFacts(std::span<const uint8_t> block);
