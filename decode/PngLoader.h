#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A PNG file as a 24-bit DIB, rows bottom-up, every colour type and depth, transparency
// composited over black; interlaced pictures give their final pass. With `abortOnInput` in
// `options`, waiting keyboard or mouse input stops the load between rows. What the PNG library
// cannot read is Unreadable; a file that breaks off after its header gives the rows read until
// then over black. The gate may refuse the picture by its size before decoding.
DecodeResult LoadPngFile(const std::string& name, const DecodeOptions& options = {});
