#pragma once

#include <string>

#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// A JPEG XL file's picture (the first frame of an animation) as a 24-bit DIB, rows bottom-up,
// turned as its header says, deeper samples reduced to 8 bits, colours libjxl converts itself
// given in sRGB, transparency composited over black. With `abortOnInput`, waiting keyboard or
// mouse input stops the load between rows. What libjxl cannot read gives no picture and no
// box; a file that breaks off gives what libjxl can show of the part it has. `gate` may refuse
// the picture by its size before decoding.
PackedDib LoadJxlFile(const std::string& name, bool abortOnInput, const PictureSizeGate& gate = {});
