/*
 * Writes small GIF files byte by byte. Pixels become LZW codes, a bit packer turns the codes into
 * sub-blocks of at most 255 bytes, and the result is set between the header, with its optional
 * colour tables, and the bytes the caller wants before and after the image. Flag bits in the spec
 * decide what is written, so a spec may describe a file whose fields contradict each other.
 */
#include "GifBuilder.h"

#include <algorithm>
#include <map>

namespace {

class BitPacker {
 public:
  void put(int code, int width) {
    // A code must fit its width, or its high bits are ORed into the next code. Codes 4, 1 and 6 of
    // 3 bits each add up to 0x18C: byte 0x8C goes out and one bit waits.
    bits_ |= uint64_t(code) << held_;
    held_ += width;
    while (held_ >= 8) {
      bytes_.push_back(uint8_t(bits_));
      bits_ >>= 8;
      held_ -= 8;
    }
  }
  Bytes finish(int minimumSize) {
    if (held_ > 0) bytes_.push_back(uint8_t(bits_));
    Bytes out{uint8_t(minimumSize)};
    for (std::size_t at = 0; at < bytes_.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, bytes_.size() - at);
      out.push_back(uint8_t(n));
      out.insert(out.end(), bytes_.begin() + long(at), bytes_.begin() + long(at + n));
    }
    out.push_back(0);
    return out;
  }

 private:
  Bytes bytes_;
  uint64_t bits_ = 0;
  int held_ = 0;
};

Bytes colorTable(const Bytes& given, int packed) {
  Bytes table = given;
  const std::size_t entries = std::size_t(2) << (packed & 7);
  // Missing entries turn grey by index: with 0x82 and two given triples, entries 2 to 7 become
  // (2,2,2) to (7,7,7). The resize cuts a table that is too long.
  for (std::size_t i = table.size() / 3; i < entries; ++i) table.insert(table.end(), 3, uint8_t(i));
  table.resize(entries * 3);
  return table;
}

}  // namespace

Bytes InterlacedOrder(const Bytes& pixels, int width, int height) {
  Bytes out;
  const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int row = start[pass]; row < height; row += step[pass])
      out.insert(out.end(), pixels.begin() + long(row) * width, pixels.begin() + long(row + 1) * width);
  return out;
}

Bytes LzwStream(const Bytes& pixels, int minimumSize, bool leadingClear, bool endCode) {
  const int clear = 1 << minimumSize, end = clear + 1;
  BitPacker out;
  std::map<std::pair<int, int>, int> table;
  int width = minimumSize + 1, next = clear + 2;
  if (leadingClear) out.put(clear, width);
  if (pixels.empty()) {
    if (endCode) out.put(end, width);
    return out.finish(minimumSize);
  }
  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const auto found = table.find({prefix, pixels[i]});
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    out.put(prefix, width);
    // A decoder defines an entry one code later than this encoder, so the width is tested before
    // the new entry is counted. At minimum size 2 entries start at 6: three codes go out in 3
    // bits, the fourth in 4.
    if (next >= (1 << width) && width < 12) ++width;
    table[{prefix, pixels[i]}] = next++;
    if (next == 4096) {
      out.put(clear, width);
      table.clear();
      width = minimumSize + 1;
      next = clear + 2;
    }
    prefix = pixels[i];
  }
  out.put(prefix, width);
  // The decoder still defines an entry on the last pixel code, so the end code may need the wider
  // size.
  if (next >= (1 << width) && width < 12) ++width;
  if (endCode) out.put(end, width);
  return out.finish(minimumSize);
}

Bytes PackCodes(int minimumSize, const std::vector<std::pair<int, int>>& codesAndWidths) {
  BitPacker out;
  for (const auto& [code, width] : codesAndWidths) out.put(code, width);
  return out.finish(minimumSize);
}

Bytes BuildGif(const GifSpec& spec) {
  Bytes out{'G', 'I', 'F', '8', '9', 'a'};
  put16(out, uint16_t(spec.width + 5));  // the logical screen is larger and never used
  put16(out, uint16_t(spec.height + 5));
  out.push_back(uint8_t(spec.screenPacked));
  out.push_back(0);  // background
  out.push_back(0);  // aspect
  if (spec.screenPacked & 0x80) {
    const Bytes table = colorTable(spec.globalTable, spec.screenPacked);
    out.insert(out.end(), table.begin(), table.end());
  }
  out.insert(out.end(), spec.beforeImage.begin(), spec.beforeImage.end());
  out.push_back(0x2C);
  put16(out, 3);  // left and top are ignored
  put16(out, 1);
  put16(out, uint16_t(spec.width));
  put16(out, uint16_t(spec.height));
  out.push_back(uint8_t(spec.imagePacked));
  if (spec.imagePacked & 0x80) {
    const Bytes table = colorTable(spec.localTable, spec.imagePacked);
    out.insert(out.end(), table.begin(), table.end());
  }
  // Reordering reads width * height pixels, so an interlaced spec must supply them all; a plain
  // one may hold fewer or more.
  const Bytes ordered = (spec.imagePacked & 0x40) ? InterlacedOrder(spec.pixels, spec.width, spec.height) : spec.pixels;
  const Bytes stream = LzwStream(ordered, spec.minimumSize);
  out.insert(out.end(), stream.begin(), stream.end());
  out.insert(out.end(), spec.afterImage.begin(), spec.afterImage.end());
  return out;
}
