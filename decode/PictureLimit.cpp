/*
 * Prices the DIB a picture would need, header, colour table and padded rows, in 64-bit arithmetic
 * and compares it with the largest block.
 */
#include "decode/PictureLimit.h"

#include "decode/PackedDib.h"
#include "platform/gdi/DibStride.h"

bool WithinPictureLimit(int64_t width, int64_t height, int bitsPerPixel) {
  if (width < 0 || height < 0 || width > MaxPictureSide || height > MaxPictureSide || bitsPerPixel <= 0) return false;
  // Four bytes a colour: 8 bits give 256 entries, 1024 bytes.
  const int64_t table = bitsPerPixel <= 8 ? int64_t{sizeof(RGBQUAD)} << bitsPerPixel : 0;
  const auto stride = static_cast<int64_t>(DibStride(uint64_t(width), uint64_t(bitsPerPixel)));
  return int64_t{sizeof(BITMAPINFOHEADER)} + table + stride * height <= PackedDib::MaxSize;
}

bool PassesGate(const PictureSizeGate& gate, int width, int height, int bitsPerPixel) {
  return !gate || gate(width, height, bitsPerPixel);
}
