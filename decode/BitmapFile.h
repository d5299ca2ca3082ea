#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"
#include "decode/PackedDib.h"

// A BMP file is a packed DIB behind a 14-byte file header: the reader copies bfSize − 14
// bytes behind that header into a block without examining them. The file that does not open
// is CannotOpen, a short file header or one without "BM" Unreadable, a body shorter than
// bfSize ShortFile. The gate of `options` is asked once the file is read, with the size and
// depth its header gives (TooLarge when it refuses).
DecodeResult ReadBitmapFile(const std::string& name, const DecodeOptions& options = {});

// Writes a DIB as a BMP file that reads back as the same picture: an uncompressed picture
// with every row its header promises, a run-length encoded one with its stored code stream,
// a core-header one as the equivalent information header with an RGBQUAD table. An
// information header in the block gets the written biSizeImage first. The file is left whole
// or as it was (platform/system/WholeFile), even by a process ended while it writes. Reports
// nothing; gives false when nothing was written (the file cannot be created, or the block does
// not hold its header, colour table or rows).
bool WriteBitmapFile(PackedDib& dib, const std::string& name);
