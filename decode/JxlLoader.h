#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// A JPEG XL file's picture (the first frame of an animation) as a 24-bit DIB, rows bottom-up,
// turned as its header says, deeper samples reduced to 8 bits, colours libjxl converts itself
// given in sRGB, transparency composited over black. With `abortOnInput` in `options`, waiting
// keyboard or mouse input stops the load between rows. What libjxl cannot read is Unreadable,
// and every file LibraryMissing without the library; a file that breaks off gives what libjxl
// can show of the part it has. The gate may refuse the picture by its size before decoding.
DecodeResult LoadJxlFile(const std::string& name, const DecodeOptions& options = {});
