#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"
#include "decode/ExifOrientation.h"
#include "decode/PackedDib.h"
#include "decode/ShownSize.h"

// A decoded picture as a format library leaves it: top-down rows of 8-bit red, green, blue
// and, when `alpha`, alpha samples, `stride` bytes apart.
struct SampleRows {
  const uint8_t* top = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
  bool alpha = false;
};

// `colour` over black by `alpha`: c × a / 255, rounded, without a division.
inline uint8_t OverBlack(unsigned colour, unsigned alpha) {
  const unsigned product = colour * alpha + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// The bits a pixel of SampleRows: three bytes, four with alpha.
constexpr int SampleDepth(bool alpha) { return alpha ? 32 : 24; }

// Whether a picture of that size may be decoded: `gate` lets it through (asked first, so that
// it hears of every picture the file names; TooLarge when it refuses), it is not empty
// (Unreadable), and its 24-bit DIB and the samples its library holds while decoding,
// `samplesDepth` bits a pixel, keep the picture limit (TooLarge). The gate and the limit are
// asked at the larger of the two depths.
StepFault TrueColourSizeFault(int width, int height, int samplesDepth, const PictureSizeGate& gate = {});

// The result of `reader`, whose decoding ended with `fault` or gave `rows`: a 24-bit
// information-header DIB, bottom-up, blue-green-red, each pixel's colour composited over black
// by its alpha, turned upright from `orientation` (see OrientDib). Yields between rows (see
// InputStopsLoad). With a `reduced` size other than the rows' own, the rows are reduced to it as
// they are packed (decode/BoxReduction), for a library that can only decode at full size.
DecodeResult FinishTrueColourLoad(PictureKind reader, StepFault fault, const SampleRows& rows, bool abortOnInput,
                                  Orientation orientation = Upright, ShownSize reduced = {});
