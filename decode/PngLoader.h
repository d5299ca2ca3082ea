#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A PNG file as a 24-bit DIB, rows bottom-up, every colour type and depth, transparency
// composited over black; interlaced pictures give their final pass. With `abortOnInput` in
// `options`, waiting keyboard or mouse input stops the load between rows. What the PNG library
// cannot read is Unreadable; a file that breaks off after its header gives the rows read until
// then over black. A picture that `shownSize` shows smaller than itself is reduced row by row
// as it decodes (BoxReduction, to ReducedSize), so that only the reduced picture is held. The
// gate may refuse the picture by the size it is decoded at before decoding.
DecodeResult LoadPngFile(const std::string& name, const DecodeOptions& options = {});
