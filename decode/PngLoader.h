#pragma once

#include <string>

#include "decode/PackedDib.h"
#include "decode/PictureLimit.h"

// A PNG file as a 24-bit DIB, rows bottom-up, every colour type and depth, transparency
// composited over black; interlaced pictures give their final pass. With `abortOnInput`,
// waiting keyboard or mouse input stops the load between rows. What the PNG library cannot
// read gives no picture and no box; a file that breaks off after its header gives the rows
// read until then over black. `gate` may refuse the picture by its size before decoding.
PackedDib LoadPngFile(const std::string& name, bool abortOnInput, const PictureSizeGate& gate = {});
