#pragma once

#include <functional>

#include "support/Bytes.h"

struct Rgba {
  uint8_t r, g, b, a;
};
using RgbaPixels = std::function<Rgba(int x, int y)>;

// PNG files made by the PNG library's writer, in each colour type the reader must expand.
enum class PngKind { Rgb8, Rgba8, Grey16, PaletteWithTransparency, InterlacedRgb8 };
Bytes EncodePng(int width, int height, PngKind kind, const RgbaPixels& pixel);

// A WebP file: lossy (alpha dropped) or lossless (alpha kept when `alpha`).
Bytes EncodeWebp(int width, int height, bool lossless, bool alpha, const RgbaPixels& pixel);

// A HEIF file with an HEVC (HEIC) or AV1 (AVIF) picture, stored as `pixel` gives it and
// marked to be shown turned by `orientation` (1 to 8, as EXIF numbers them).
enum class HeifCodec { Hevc, Av1 };
Bytes EncodeHeif(int width, int height, HeifCodec codec, bool alpha, const RgbaPixels& pixel, int orientation = 1);

// `jpeg` with an APP1 EXIF block right after its start marker, whose first directory holds
// an Orientation entry of `orientation`, in the given byte order.
Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool bigEndian = false);
