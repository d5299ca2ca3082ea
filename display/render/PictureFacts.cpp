/*
 * Turns a DIB's header into the sizes and offsets that drawing needs. The colour table pointer
 * leads into the given block, so the facts must not outlive the caller's lock on it.
 */
#include "display/render/PictureFacts.h"

#include <climits>
#include <cstdlib>

#include "decode/PackedDib.h"

std::optional<PictureFacts> ReadPictureFacts(std::span<const uint8_t> block) {
  const auto geometry = ReadDibGeometry(block);
  if (!geometry) return std::nullopt;
  PictureFacts facts{geometry->width,
                     geometry->height,
                     geometry->bitCount,
                     geometry->colorCount,
                     block.data() + geometry->colorTableOffset,
                     geometry->colorEntrySize,
                     geometry->bitsOffset};
  if (!geometry->core) {
    const auto info = ReadStruct<BITMAPINFOHEADER>(block.data());
    // INT_MIN has no positive counterpart in an int, so std::abs below would overflow.
    if (info.biHeight == INT_MIN) return std::nullopt;
    facts.width = info.biWidth;
    facts.height = std::abs(info.biHeight);
  }
  return facts;
}
