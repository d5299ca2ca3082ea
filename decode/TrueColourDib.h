#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/LoadOutcome.h"
#include "decode/PackedDib.h"

// The largest width or height the format readers accept: the display core reads a
// picture's size as 16-bit values.
constexpr int MaxPictureSide = 65535;

// A decoded picture as a format library leaves it: top-down rows of 8-bit red, green, blue
// and, when `alpha`, alpha samples, `stride` bytes apart.
struct SampleRows {
  const uint8_t* top = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
  bool alpha = false;
};

// True when a picture of that size may be decoded: no side above MaxPictureSide, and its
// 24-bit DIB and its samples each within PackedDib::MaxSize.
bool TrueColourSizeAllowed(int64_t width, int64_t height, bool alpha);

// The picture of a reader whose decoding ended in `outcome` with `rows`, then through
// TakeLoadedPicture: a 24-bit information-header DIB, bottom-up, blue-green-red, each pixel's
// colour composited over black by its alpha. Yields between rows (see InputStopsLoad).
PackedDib FinishTrueColourLoad(LoadOutcome outcome, const SampleRows& rows, bool abortOnInput);
