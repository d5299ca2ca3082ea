/*
 * Looks for the orientation tag in the first directory of an EXIF segment's TIFF block. Offsets in
 * the block count from its own start, so the prefix is cut off before anything is read. Damaged or
 * unexpected data gives Upright.
 */
#include "decode/ExifOrientation.h"

#include <cstring>

namespace {

constexpr uint8_t ExifPrefix[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr uint16_t OrientationTag = 0x0112;
constexpr uint16_t ShortType = 3;
constexpr std::size_t EntryBytes = 12;

// The TIFF block's numbers, in the byte order its header names.
class TiffReader {
 public:
  explicit TiffReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // The size check covers the whole 8-byte header, so the caller may read the directory's offset
  // at 4 without another check.
  bool readByteOrder() {
    if (bytes_.size() < 8) return false;
    if (bytes_[0] == 'I' && bytes_[1] == 'I')
      bigEndian_ = false;
    else if (bytes_[0] == 'M' && bytes_[1] == 'M')
      bigEndian_ = true;
    else
      return false;
    return u16(2) == 42;
  }

  // Subtracting keeps offset + size from wrapping on a huge offset from the file. In 100 bytes, 2
  // bytes fit at 98 but not at 99, where only 1 is left.
  bool fits(std::size_t offset, std::size_t size) const {
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }

  // Callers check `fits` first.
  uint16_t u16(std::size_t at) const {
    return uint16_t(bigEndian_ ? bytes_[at] << 8 | bytes_[at + 1] : bytes_[at + 1] << 8 | bytes_[at]);
  }
  uint32_t u32(std::size_t at) const {
    const uint32_t first = u16(at), second = u16(at + 2);
    return bigEndian_ ? first << 16 | second : second << 16 | first;
  }

 private:
  std::span<const uint8_t> bytes_;
  bool bigEndian_ = false;
};

}  // namespace

Orientation ExifOrientation(std::span<const uint8_t> app1) {
  if (app1.size() < sizeof ExifPrefix || std::memcmp(app1.data(), ExifPrefix, sizeof ExifPrefix) != 0) return Upright;
  TiffReader reader(app1.subspan(sizeof ExifPrefix));
  if (!reader.readByteOrder()) return Upright;
  const std::size_t directory = reader.u32(4);
  if (!reader.fits(directory, 2)) return Upright;
  const std::size_t entries = reader.u16(directory);
  for (std::size_t i = 0; i < entries; ++i) {
    // Entries follow the 2-byte count: with the directory at 8, entry 0 starts at 10 and entry 1
    // at 22.
    const std::size_t entry = directory + 2 + i * EntryBytes;
    // The count comes from the file and may promise more entries than the block holds.
    if (!reader.fits(entry, EntryBytes)) return Upright;
    if (reader.u16(entry) != OrientationTag) continue;
    if (reader.u16(entry + 2) != ShortType || reader.u32(entry + 4) != 1) return Upright;
    // A single short stands in the first two bytes of the entry's 4-byte value field in either
    // byte order, so it is read as 16 bits.
    const Orientation value = reader.u16(entry + 8);
    return value >= 1 && value <= 8 ? value : Upright;
  }
  return Upright;
}
