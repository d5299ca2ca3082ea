#pragma once

#include "decode/PictureLimit.h"
#include "decode/ScreenColours.h"
#include "decode/ShownSize.h"

// What a caller asks of a decode; every reader takes the same, and uses what applies to it.
struct DecodeOptions {
  // The screen the picture is for: a JPEG on a palette screen is quantized.
  ScreenColours screen = ScreenColours::TrueColour;
  // Waiting keyboard or mouse input stops the load between rows (JPEG and the format
  // libraries' readers).
  bool abortOnInput = false;
  // The size the picture will be shown at: JPEG, PNG, TIFF and WebP pictures shown smaller than
  // their own size are decoded reduced (see ShownSize.h and each reader).
  ShownSizeOf shownSize = {};
  // Asked with the picture's size before anything is decoded.
  PictureSizeGate gate = {};
  // HEIF and JPEG XL decode in a child process under the decode ceiling (decode/DecodeCeiling).
  bool underCeiling = false;
};
