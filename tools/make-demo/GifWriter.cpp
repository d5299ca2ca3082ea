#include "tools/make-demo/GifWriter.h"

#include <QFile>

#include <algorithm>

namespace {

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeStream {
 public:
  explicit CodeStream(QByteArray& out) : out_(out) {}

  void put(int code, int width) {
    bits_ |= uint32_t(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      pushByte(uint8_t(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }

  void finish() {
    if (count_ > 0) pushByte(uint8_t(bits_ & 0xFF));
    flushBlock();
    out_.append(char(0));  // block terminator
  }

 private:
  void pushByte(uint8_t byte) {
    block_.push_back(byte);
    if (block_.size() == 255) flushBlock();
  }
  void flushBlock() {
    if (block_.empty()) return;
    out_.append(char(block_.size()));
    out_.append(reinterpret_cast<const char*>(block_.data()), qsizetype(block_.size()));
    block_.clear();
  }

  QByteArray& out_;
  std::vector<uint8_t> block_;
  uint32_t bits_ = 0;
  int count_ = 0;
};

std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  const int starts[] = {0, 4, 2, 1};
  const int steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
  return rows;
}

void compress(const std::vector<uint8_t>& indices, int minCodeSize, QByteArray& out) {
  const int clearCode = 1 << minCodeSize;
  const int endCode = clearCode + 1;
  constexpr int maxCodes = 4096;
  // dictionary[prefix * 256 + byte] = code of prefix followed by byte, or 0 for none
  std::vector<uint16_t> dictionary(size_t(maxCodes) * 256, 0);

  CodeStream codes(out);
  int width = minCodeSize + 1;
  int next = endCode + 1;
  codes.put(clearCode, width);
  if (indices.empty()) {
    codes.put(endCode, width);
    codes.finish();
    return;
  }
  int current = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint8_t byte = indices[i];
    uint16_t& entry = dictionary[size_t(current) * 256 + byte];
    if (entry != 0) {
      current = entry;
      continue;
    }
    codes.put(current, width);
    if (next < maxCodes) {
      entry = uint16_t(next++);
      // The reader widens its codes one entry later than it sees them, when the entry just
      // made no longer fits the current width.
      if (next - 1 == (1 << width) && width < 12) ++width;
    } else {
      codes.put(clearCode, width);
      std::fill(dictionary.begin(), dictionary.end(), 0);
      width = minCodeSize + 1;
      next = endCode + 1;
    }
    current = byte;
  }
  codes.put(current, width);
  codes.put(endCode, width);
  codes.finish();
}

void putWord(QByteArray& out, int value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

}  // namespace

bool WriteGif(const IndexedPicture& picture, bool interlaced, const QString& path) {
  int tableBits = 1;
  while ((1 << tableBits) < picture.palette.size()) ++tableBits;
  const int tableSize = 1 << tableBits;

  QByteArray out("GIF89a");
  putWord(out, picture.width);
  putWord(out, picture.height);
  out.append(char(0x80 | 0x70 | (tableBits - 1)));  // global table, 8-bit colour resolution
  out.append(char(0));                             // background colour
  out.append(char(0));                             // no aspect ratio
  for (int i = 0; i < tableSize; ++i) {
    const QRgb colour = i < picture.palette.size() ? picture.palette[i] : qRgb(0, 0, 0);
    out.append(char(qRed(colour)));
    out.append(char(qGreen(colour)));
    out.append(char(qBlue(colour)));
  }

  out.append(char(0x2C));
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, picture.width);
  putWord(out, picture.height);
  out.append(char(interlaced ? 0x40 : 0x00));

  std::vector<uint8_t> ordered;
  ordered.reserve(picture.pixels.size());
  for (int y : rowOrder(picture.height, interlaced)) {
    const auto row = picture.pixels.begin() + ptrdiff_t(y) * picture.width;
    ordered.insert(ordered.end(), row, row + picture.width);
  }
  const int minCodeSize = std::max(2, tableBits);
  out.append(char(minCodeSize));
  compress(ordered, minCodeSize, out);
  out.append(char(0x3B));

  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
