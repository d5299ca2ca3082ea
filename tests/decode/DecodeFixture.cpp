/*
 * Shared helpers that write scratch files, patch sizes in encoded pictures and take decoded DIBs
 * apart. A test usually writes a file, runs a reader on it, passes the result through AsShown so
 * that a fault's box is recorded, and compares what UnpackDib or DrawnPixels returns.
 */
#include "DecodeFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "decode/DecodeErrorBox.h"
#include "platform/gdi/RasterDC.h"

PackedDib AsShown(DecodeResult decoded, const std::string& name) {
  if (const DecodeError* error = decoded.error()) ShowDecodeError(*error, name);
  return decoded.takePicture();
}

std::string DecodeTest::writeFile(const std::string& name, const Bytes& bytes) const {
  const std::string file = path(name);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // a reader gets its name.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file;
}

Bytes DecodeTest::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Needs a picture that locks and begins with a 40-byte header; the colour table follows at once
// and the rows run to the end of the block.
Loaded UnpackDib(const PackedDib& dib) {
  Loaded l;
  const auto lock = dib.lock();
  l.header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  l.blockSize = lock.size();
  for (uint32_t i = 0; i < l.header.biClrUsed; ++i) l.colors.push_back(ReadStruct<RGBQUAD>(lock.data() + 40 + 4 * i));
  // Rows are padded to four bytes: 81 pixels at 24 bits take 243 bytes, so the stride is 244.
  l.stride = (std::size_t(l.header.biWidth) * (l.header.biBitCount / 8) + 3) & ~std::size_t{3};
  const std::size_t rowsAt = 40 + 4 * std::size_t(l.header.biClrUsed);
  l.rowsBytes.assign(lock.data() + rowsAt, lock.data() + lock.size());
  return l;
}

Bytes BmpAround(const Bytes& dib, std::size_t bitsOffset) {
  Bytes file{'B', 'M'};
  // The file header is 14 bytes long, so both the total size and the offset to the bits grow by
  // 14: bits at 40 in the DIB are at 54 in the file.
  put32(file, uint32_t(14 + dib.size())), put32(file, 0), put32(file, uint32_t(14 + bitsOffset));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

Bytes WithFrameSize(Bytes file, uint8_t frameMarker, uint16_t width, uint16_t height) {
  // The first matching byte pair counts, wherever it stands; the bound keeps the last byte
  // written, i + 8, inside the file.
  for (std::size_t i = 0; i + 8 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == frameMarker) {  // length and precision come first
      // Big-endian, height before width: 641 is written as 02 81.
      file[i + 5] = uint8_t(height >> 8), file[i + 6] = uint8_t(height);
      file[i + 7] = uint8_t(width >> 8), file[i + 8] = uint8_t(width);
      return file;
    }
  }
  ADD_FAILURE() << "no frame marker";
  return file;
}

Bytes WithTiffSize(Bytes file, uint16_t width, uint16_t height) {
  // Bytes 4 to 7 hold the directory's offset; there a 16-bit count precedes 12-byte entries, each
  // with its tag at 0, type at 2 and value at 8.
  const std::size_t directory = ReadStruct<uint32_t>(&file.at(4));
  const uint16_t entries = ReadStruct<uint16_t>(&file.at(directory));
  int rewritten = 0;
  for (std::size_t at = directory + 2; at < directory + 2 + 12 * std::size_t(entries); at += 12) {
    const uint16_t tag = ReadStruct<uint16_t>(&file.at(at)), type = ReadStruct<uint16_t>(&file.at(at + 2));
    if (tag != 256 && tag != 257) continue;  // ImageWidth, ImageLength
    const uint16_t value = tag == 256 ? width : height;
    if (type == 3) WriteStruct(&file.at(at + 8), value);            // a SHORT
    if (type == 4) WriteStruct(&file.at(at + 8), uint32_t{value});  // a LONG
    ++rewritten;
  }
  EXPECT_EQ(rewritten, 2) << "no width and height in the first directory";
  return file;
}

void expectNear(const RGBQUAD& c, int r, int g, int b, int tolerance) {
  EXPECT_NEAR(c.rgbRed, r, tolerance);
  EXPECT_NEAR(c.rgbGreen, g, tolerance);
  EXPECT_NEAR(c.rgbBlue, b, tolerance);
}

std::vector<uint32_t> DrawnPixels(const PackedDib& dib) {
  const auto lock = dib.lock();
  const auto geometry = lock ? ReadDibGeometry(lock.bytes()) : std::nullopt;
  if (!geometry) return {};
  int64_t width = geometry->width, height = geometry->height;
  if (!geometry->core) {
    const auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
    // A negative height marks a top-down picture; widening before abs keeps the most negative
    // 32-bit value from overflowing.
    width = header.biWidth, height = std::abs(int64_t{header.biHeight});
  }
  // A forged size of many megapixels is not drawn here.
  if (width <= 0 || height <= 0 || width * height > 1 << 24) return {};
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < height; ++y) std::fill(bitmap.row(y), bitmap.row(y) + width, 0xFF00FFu);
  MemoryDC dc;
  dc.SelectObject(bitmap);
  if (dc.SetDIBitsToDevice(0, 0, int(width), int(height), 0, 0, 0, unsigned(height), lock.bytes(), geometry->bitsOffset,
                           DIB_RGB_COLORS) == 0)
    return {};
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), bitmap.row(y), bitmap.row(y) + width);
  return pixels;
}
