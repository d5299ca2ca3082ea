#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/LoadOutcome.h"
#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// A decoded picture as a format library leaves it: top-down rows of 8-bit red, green, blue
// and, when `alpha`, alpha samples, `stride` bytes apart.
struct SampleRows {
  const uint8_t* top = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
  bool alpha = false;
};

// True when a picture of that size may be decoded: `gate` lets it through (asked first, so that
// it hears of every picture the file names), it is not empty, and its 24-bit DIB and its
// samples, four bytes a pixel with alpha, keep the picture limit.
bool TrueColourSizeAllowed(int width, int height, bool alpha, const PictureSizeGate& gate = {});

// The picture of a reader whose decoding ended in `outcome` with `rows`, then through
// TakeLoadedPicture: a 24-bit information-header DIB, bottom-up, blue-green-red, each pixel's
// colour composited over black by its alpha. Yields between rows (see InputStopsLoad).
PackedDib FinishTrueColourLoad(LoadOutcome outcome, const SampleRows& rows, bool abortOnInput);
