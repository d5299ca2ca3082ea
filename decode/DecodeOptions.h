#pragma once

#include <functional>

#include "decode/PictureLimit.h"
#include "decode/ScreenColours.h"

// The size a JPEG picture of its own size will be shown at (see LoadJpegFile).
struct JpegShownSize {
  int width = 0;
  int height = 0;
};
using JpegShownSizeOf = std::function<JpegShownSize(int width, int height)>;

// What a caller asks of a decode; every reader takes the same, and uses what applies to it.
struct DecodeOptions {
  // The screen the picture is for: a JPEG on a palette screen is quantized.
  ScreenColours screen = ScreenColours::TrueColour;
  // Waiting keyboard or mouse input stops the load between rows (JPEG and the format
  // libraries' readers).
  bool abortOnInput = false;
  // The size a JPEG will be shown at, for a reduced decode.
  JpegShownSizeOf shownSize = {};
  // Asked with the picture's size before anything is decoded.
  PictureSizeGate gate = {};
  // HEIF and JPEG XL decode in a child process under the decode ceiling (decode/DecodeCeiling).
  bool underCeiling = false;
};
