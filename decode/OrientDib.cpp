#include "decode/OrientDib.h"

#include <cstring>

#include "platform/gdi/DibStride.h"

namespace {

// The stored pixel shown at (X, Y), both counted from the top left: (x0 + ax·X + bx·Y,
// y0 + ay·X + by·Y), with the stored picture's width w and height h.
struct SourceMap {
  int x0, ax, bx;
  int y0, ay, by;
};

SourceMap sourceMap(Orientation orientation, int w, int h) {
  switch (orientation) {
    case 2: return {w - 1, -1, 0, 0, 0, 1};
    case 3: return {w - 1, -1, 0, h - 1, 0, -1};
    case 4: return {0, 1, 0, h - 1, 0, -1};
    case 5: return {0, 0, 1, 0, 1, 0};
    case 6: return {0, 0, 1, h - 1, -1, 0};
    case 7: return {w - 1, 0, -1, h - 1, -1, 0};
    case 8: return {w - 1, 0, -1, 0, 1, 0};
    default: return {0, 1, 0, 0, 0, 1};
  }
}

}  // namespace

StepFault OrientDib(PackedDib& dib, Orientation orientation) {
  if (orientation == Upright) return std::nullopt;
  const DibLock<uint8_t> source = dib.lock();
  if (!source) return DecodeFault::NoLock;
  const auto geometry = ReadDibGeometry(source.bytes());
  if (!geometry || geometry->core || (geometry->bitCount != 8 && geometry->bitCount != 24) || !geometry->rowsFit())
    return DecodeFault::Unreadable;
  const int w = geometry->width, h = geometry->height;
  const bool quarterTurn = orientation >= 5;
  const int outWidth = quarterTurn ? h : w, outHeight = quarterTurn ? w : h;
  const auto bytesPerPixel = std::ptrdiff_t(geometry->bitCount / 8);
  const auto inStride = std::ptrdiff_t(geometry->stride);
  const std::size_t outStride = DibStride(uint64_t(outWidth), uint64_t(geometry->bitCount));
  const std::size_t rowsAt = geometry->bitsOffset;

  PackedDib turned = PackedDib::Allocate(int64_t(rowsAt + outStride * std::size_t(outHeight)));
  if (!turned) return DecodeFault::NoMemory;
  const DibLock<uint8_t> target = turned.lock();
  if (!target) return DecodeFault::NoLock;
  std::memcpy(target.data(), source.data(), rowsAt);
  auto header = ReadStruct<BITMAPINFOHEADER>(target.data());
  header.biWidth = outWidth;
  header.biHeight = outHeight;
  header.biSizeImage = 0;
  WriteStruct(target.data(), header);

  // Rows are stored bottom-up, so the stored pixel (x, y) from the top lies at
  // bits + inStride·(h − 1 − y) + x·bytesPerPixel: a step in X or Y is a fixed step in bytes.
  const SourceMap map = sourceMap(orientation, w, h);
  const uint8_t* const bits = source.data() + rowsAt;
  const uint8_t* const origin = bits + inStride * (h - 1 - map.y0) + bytesPerPixel * map.x0;
  const std::ptrdiff_t stepX = bytesPerPixel * map.ax - inStride * map.ay;
  const std::ptrdiff_t stepY = bytesPerPixel * map.bx - inStride * map.by;
  uint8_t* const outBits = target.data() + rowsAt;
  for (int y = 0; y < outHeight; ++y) {
    uint8_t* out = outBits + outStride * std::size_t(outHeight - 1 - y);
    const uint8_t* in = origin + stepY * y;
    for (int x = 0; x < outWidth; ++x, in += stepX, out += bytesPerPixel)
      std::memcpy(out, in, std::size_t(bytesPerPixel));
  }
  dib = std::move(turned);
  return std::nullopt;
}
