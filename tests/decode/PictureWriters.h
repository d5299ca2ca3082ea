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

// A TIFF file made by libtiff's writer: 8- or 16-bit RGB, RGBA (unassociated alpha) or grey
// samples, or an 8-bit palette of the picture's distinct colours; in strips or in 16 × 16 tiles,
// the samples of a pixel together or in planes of their own; with an Orientation tag (1 to 8).
// JPEG takes 8-bit RGB (stored as YCbCr) or grey samples in strips of a multiple of 16 rows.
enum class TiffSamples { Rgb, Rgba, Grey, Palette };
enum class TiffCompression { None, Lzw, Deflate, Jpeg, PackBits };
struct TiffSpec {
  TiffSamples samples = TiffSamples::Rgb;
  int bitsPerSample = 8;
  TiffCompression compression = TiffCompression::None;
  int orientation = 1;
  int rowsPerStrip = 16;
  bool tiled = false;
  bool planes = false;
};
Bytes EncodeTiff(int width, int height, const TiffSpec& spec, const RgbaPixels& pixel);

// A JPEG XL file made by libjxl's encoder from sRGB samples of 8 or 16 bits: lossless or lossy
// at `distance`, RGB or grey, with or without alpha, with an orientation (1 to 8), and, given
// `secondFrame`, an animation of two frames.
struct JxlSpec {
  bool lossless = true;
  float distance = 1.0f;
  bool grey = false;
  bool alpha = false;
  int bitsPerSample = 8;
  int orientation = 1;
  RgbaPixels secondFrame = nullptr;
};
Bytes EncodeJxl(int width, int height, const JxlSpec& spec, const RgbaPixels& pixel);

// `jpeg` with an APP1 EXIF block right after its start marker, whose first directory holds
// an Orientation entry of `orientation`, in the given byte order.
Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool bigEndian = false);
