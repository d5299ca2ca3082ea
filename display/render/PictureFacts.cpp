#include "display/render/PictureFacts.h"

#include <climits>
#include <cstdlib>

#include "decode/PackedDib.h"

namespace {

constexpr uint32_t BitFields = 3;
constexpr std::size_t MaskBytes = 3 * sizeof(uint32_t);

}  // namespace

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
    if (info.biHeight == INT_MIN) return std::nullopt;
    facts.width = info.biWidth;
    facts.height = std::abs(info.biHeight);
    // Behind a plain information header, bit-field pictures keep their three colour masks
    // before the pixels; later headers hold them inside.
    if (info.biSize == sizeof info && info.biCompression == BitFields) facts.bitsOffset += MaskBytes;
    if (facts.bitsOffset > block.size()) return std::nullopt;
  }
  return facts;
}
