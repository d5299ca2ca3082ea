/*
 * Copies a bitmap's pixels into a caller's packed DIB. The header, the row range and the room for
 * a colour table are all checked before the first byte is written, so a refusal leaves the block
 * untouched. An 8-bit DIB then gets its table from the selected palette, and its pixels are
 * matched against that same palette.
 */
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/DibFormat.h"
#include "platform/gdi/DibStride.h"
#include "platform/gdi/RasterDC.h"

namespace {

constexpr uint32_t InfoHeaderSize = 40;
constexpr std::size_t TableEntries = 256;

// The caller checks the bounds; memcpy is used because the bytes may not be aligned for T.
template <typename T>
T read(std::span<const uint8_t> bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Nearest palette entries, remembered per colour: a captured picture has few distinct colours.
class NearestIndex {
 public:
  explicit NearestIndex(const Palette& palette) : palette_(palette) {}
  uint8_t operator()(uint32_t rgb) {
    auto [at, fresh] = known_.try_emplace(rgb, 0);
    if (fresh) at->second = static_cast<uint8_t>(palette_.nearestIndex(RGB(rgb >> 16, rgb >> 8, rgb)));
    return at->second;
  }

 private:
  // Must outlive this object and stay unchanged meanwhile, or remembered indices would no longer
  // match it.
  const Palette& palette_;
  std::unordered_map<uint32_t, uint8_t> known_;
};

}  // namespace

int RasterDC::GetDIBits(const Bitmap& bitmap, unsigned firstScan, unsigned scanCount, std::span<uint8_t> dib,
                        std::size_t bitsOffset, unsigned usage) {
  if (usage != DIB_RGB_COLORS || dib.size() < InfoHeaderSize) return 0;
  const uint32_t headerSize = read<uint32_t>(dib, 0);
  const int32_t width = read<int32_t>(dib, 4);
  const int32_t height = read<int32_t>(dib, 8);
  const uint16_t bitCount = read<uint16_t>(dib, 14);
  const uint32_t compression = read<uint32_t>(dib, 16);
  // Excluding the lowest int32_t keeps the row count of a top-down DIB within int.
  if (headerSize < InfoHeaderSize || headerSize > dib.size() || width <= 0 || height == 0 || height < -INT32_MAX ||
      compression != DIB_BI_RGB || (bitCount != 8 && bitCount != 24 && bitCount != 32))
    return 0;

  const bool topDown = height < 0;
  const int64_t rows = topDown ? -int64_t{height} : height;
  const int64_t first = std::min<int64_t>(firstScan, rows);
  // With 100 rows, firstScan 90 and scanCount 20 leave 10; a firstScan past the end leaves 0,
  // refused below.
  const int64_t count = std::min<int64_t>(scanCount, rows - first);
  const uint64_t stride = DibStride(static_cast<uint64_t>(width), static_cast<uint64_t>(bitCount));
  // Dividing the space left, instead of multiplying count by stride, cannot overflow.
  if (count <= 0 || bitsOffset > dib.size() || (dib.size() - bitsOffset) / stride < static_cast<uint64_t>(count))
    return 0;
  if (bitCount == 8 && dib.size() - headerSize < TableEntries * 4) return 0;

  const Palette& colors = palette();
  if (bitCount == 8) {
    uint8_t* table = dib.data() + headerSize;
    // Entries the palette lacks stay black, and the fourth byte of each entry stays 0.
    std::memset(table, 0, TableEntries * 4);
    for (std::size_t i = 0; i < std::min(TableEntries, colors.entries().size()); ++i) {
      table[4 * i] = colors.entries()[i].peBlue;
      table[4 * i + 1] = colors.entries()[i].peGreen;
      table[4 * i + 2] = colors.entries()[i].peRed;
    }
  }
  NearestIndex nearest(colors);
  const int64_t columns = std::min<int64_t>(width, bitmap.width());
  for (int64_t k = 0; k < count; ++k) {
    const int64_t scan = first + k;  // in the DIB's own row order
    // In a bottom-up DIB of 100 rows, scan 0 is y = 99. The output position counts from k, so the
    // first requested row lands at bitsOffset.
    const int64_t y = topDown ? scan : rows - 1 - scan;
    uint8_t* out = dib.data() + bitsOffset + static_cast<std::size_t>(k) * stride;
    // Clears the padding too, and covers rows and columns beyond the bitmap, which the code below
    // skips.
    std::memset(out, 0, stride);
    if (y >= bitmap.height()) continue;
    const uint32_t* in = bitmap.row(static_cast<int>(y));
    for (int64_t x = 0; x < columns; ++x) {
      // Without the mask, a stray top byte would split one colour into several remembered keys and
      // reach 32-bit output.
      const uint32_t rgb = in[x] & 0xFFFFFF;
      switch (bitCount) {
        case 8: out[x] = nearest(rgb); break;
        case 24:
          out[3 * x] = static_cast<uint8_t>(rgb);
          out[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
          out[3 * x + 2] = static_cast<uint8_t>(rgb >> 16);
          break;
        default: std::memcpy(out + 4 * x, &rgb, 4); break;
      }
    }
  }
  return static_cast<int>(count);
}
