#pragma once

#include <string>

#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// The first image of a GIF file as an 8-bit DIB with a 256-entry colour table, rows
// bottom-up. Failures show their own boxes and give no picture; a code stream that breaks
// off still gives the picture with the rows decoded so far. `gate` may refuse the picture by
// its size before decoding, with no box.
PackedDib LoadGifFile(const std::string& name, const PictureSizeGate& gate = {});
