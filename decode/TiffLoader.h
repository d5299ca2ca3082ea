#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// The first page of a TIFF file as a 24-bit DIB, rows bottom-up, turned as its Orientation tag
// says: whatever libtiff reads as RGBA (RGB, grey, palette, YCbCr, CMYK; uncompressed, LZW,
// Deflate, JPEG, PackBits …), 16-bit samples reduced to 8 bits, transparency composited over
// black. With `abortOnInput` in `options`, waiting keyboard or mouse input stops the load
// between strips and between rows. What libtiff cannot read is Unreadable, and every file
// LibraryMissing without the library; a file that breaks off gives the rows read until then over
// black. The gate may refuse the picture by its size before decoding.
DecodeResult LoadTiffFile(const std::string& name, const DecodeOptions& options = {});
