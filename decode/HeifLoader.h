#pragma once

#include <string>

#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// The primary picture of a HEIF file (HEIC or AVIF) as a 24-bit DIB, rows bottom-up, turned
// and cropped as the file says, deeper samples reduced to 8 bits, transparency composited
// over black. With `abortOnInput`, waiting keyboard or mouse input stops the load between
// rows. What the HEIF library or its decoders cannot read gives no picture and no box.
// `gate` may refuse the picture by its size before decoding.
PackedDib LoadHeifFile(const std::string& name, bool abortOnInput, const PictureSizeGate& gate = {});
