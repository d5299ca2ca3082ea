#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// The first page of a TIFF file as a 24-bit DIB, rows bottom-up, turned as its Orientation tag
// says: whatever libtiff reads as RGBA (RGB, grey, palette, YCbCr, CMYK; uncompressed, LZW,
// Deflate, JPEG, PackBits …), 16-bit samples reduced to 8 bits, transparency composited over
// black. With `abortOnInput` in `options`, waiting keyboard or mouse input stops the load
// between strips (or rows of tiles). What libtiff cannot read is Unreadable, and every file
// LibraryMissing without the library; a file that breaks off gives the rows read until then over
// black. A strip or row of tiles is held at a time, and a picture that `shownSize` shows smaller
// than itself is reduced as they are read (BoxReduction, to ReducedSize). The gate may refuse
// the picture by the size it is decoded at, standing as shown, before decoding.
DecodeResult LoadTiffFile(const std::string& name, const DecodeOptions& options = {});
