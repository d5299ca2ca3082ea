#pragma once

#include <string>

#include "decode/PackedDib.h"

// A BMP file is a packed DIB behind a 14-byte file header: the reader copies bfSize − 14
// bytes behind that header into a block without examining them. Failures are reported
// through reportError and give no picture.
PackedDib ReadBitmapFile(const std::string& name);

// Writes an information-header DIB as a BMP file, storing the computed biSizeImage into the
// block's own header first. Reports nothing; gives false when nothing was written (the file
// cannot be created, or the block is not an information-header DIB that holds its rows).
bool WriteBitmapFile(PackedDib& dib, const std::string& name);
