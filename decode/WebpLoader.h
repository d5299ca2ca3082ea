#pragma once

#include <string>

#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// A still WebP file (lossy or lossless, with or without alpha) as a 24-bit DIB, rows
// bottom-up, transparency composited over black. With `abortOnInput`, waiting keyboard or
// mouse input stops the load between rows. What the WebP library cannot read, an animation
// included, gives no picture and no box; a file that breaks off gives the rows decoded
// until then over black. `gate` may refuse the picture by its size before decoding.
PackedDib LoadWebpFile(const std::string& name, bool abortOnInput, const PictureSizeGate& gate = {});
