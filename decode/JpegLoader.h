#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A JPEG file as a DIB: 24-bit blue-green-red rows, or, for a palette screen, 8-bit rows with
// at most 234 quantized colours, turned upright as its EXIF orientation says (a quarter turn
// swaps width and height). A grey picture for a true-colour screen is 8-bit with a 256-level
// grey ramp. With `abortOnInput`, waiting keyboard or mouse input stops the load between rows.
// Every error of the JPEG library is Unreadable. A large picture that the library decodes in
// one pass comes out in two bands of rows at once, the lower one on a second thread.
//
// `shownSize` tells, from the picture's own size, the size it will be shown at. When that is
// smaller, the picture is decoded at the smallest of the library's scales (1/8, 2/8 ... 7/8)
// that still covers it in both directions, so a shown picture is never stretched up from a
// reduced decode and the look-ahead holds no more than the screen needs; without it, or at
// its own size or larger, the decode is 1/1. `gate` is then asked the size decoded at.
DecodeResult LoadJpegFile(const std::string& name, const DecodeOptions& options = {});

// The scale, in eighths (1 to 8), at which a picture of its own size is decoded to be shown at `shown`.
int JpegScaleEighths(int width, int height, ShownSize shown);
