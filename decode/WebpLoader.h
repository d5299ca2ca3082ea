#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A still WebP file (lossy or lossless, with or without alpha) as a 24-bit DIB, rows bottom-up,
// transparency composited over black. With `abortOnInput` in `options`, waiting keyboard or
// mouse input stops the load between rows. What the WebP library cannot read, an animation
// included, is Unreadable; a file that breaks off gives the rows decoded until then over black.
// A picture that `shownSize` shows smaller than itself is decoded by the library's own
// scaling (area averaging) at ReducedSize; the gate may refuse the picture by the size it is
// decoded at before decoding.
DecodeResult LoadWebpFile(const std::string& name, const DecodeOptions& options = {});
