#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "decode/DecodeResult.h"
#include "decode/PackedDib.h"
#include "support/Bytes.h"
#include "support/RecordedBoxes.h"

// A decoded 8-bit or 24-bit information-header DIB, taken apart.
struct Loaded {
  BITMAPINFOHEADER header{};
  std::size_t blockSize = 0;
  std::vector<RGBQUAD> colors;
  std::size_t stride = 0;
  Bytes rowsBytes;

  // The pixel bytes at (x, y), y counted from the top.
  const uint8_t* at(int x, int y) const {
    const std::size_t bytesPerPixel = header.biBitCount / 8;
    return &rowsBytes[stride * std::size_t(header.biHeight - 1 - y) + bytesPerPixel * std::size_t(x)];
  }
  RGBQUAD colorAt(int x, int y) const {
    if (header.biBitCount == 8) return colors.at(*at(x, y));
    return RGBQUAD{at(x, y)[0], at(x, y)[1], at(x, y)[2], 0};
  }
};
Loaded UnpackDib(const PackedDib& dib);

// The picture as the raster draws it at its own size through SetDIBitsToDevice, onto magenta
// (where a run-length encoded picture leaves holes), top row first; empty when nothing is drawn.
std::vector<uint32_t> DrawnPixels(const PackedDib& dib);

// A BMP file around a DIB whose bits start `bitsOffset` bytes into it.
Bytes BmpAround(const Bytes& dib, std::size_t bitsOffset);

// A JPEG file with the picture size in its start-of-frame marker rewritten.
Bytes WithFrameSize(Bytes file, uint8_t frameMarker, uint16_t width, uint16_t height);

// A little-endian TIFF file with the width and height in its first directory rewritten.
Bytes WithTiffSize(Bytes file, uint16_t width, uint16_t height);

// Each of the colour's channels within `tolerance` of red, green and blue.
void expectNear(const RGBQUAD& c, int r, int g, int b, int tolerance = 24);

// The picture of a reader's result for `name` as a display window takes it: after what its
// error shows (decode/DecodeErrorBox).
PackedDib AsShown(DecodeResult decoded, const std::string& name);

// Records every message box instead of showing it, and gives each test a scratch folder.
class DecodeTest : public ::testing::Test, protected RecordedBoxes {
 protected:
  std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::string writeFile(const std::string& name, const Bytes& bytes) const;
  static Bytes readFile(const std::string& path);

  QTemporaryDir dir;
};
