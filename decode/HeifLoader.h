#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// The primary picture of a HEIF file (HEIC or AVIF) as a 24-bit DIB, rows bottom-up, turned and
// cropped as the file says, deeper samples reduced to 8 bits, transparency composited over
// black. With `abortOnInput` in `options`, waiting keyboard or mouse input stops the load
// between rows. What the HEIF library or its decoders cannot read is Unreadable, and every file
// LibraryMissing without the library. The gate may refuse the picture by its size before
// decoding.
DecodeResult LoadHeifFile(const std::string& name, const DecodeOptions& options = {});
