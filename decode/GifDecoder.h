#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"

// The first image of a GIF file as an 8-bit DIB with a 256-entry colour table, rows
// bottom-up. A file without "GIF" at its start or 128 bytes in, or that ends before its first
// image, is Unreadable; a code stream that breaks off still gives the picture with the rows
// decoded so far. The gate of `options` may refuse the picture by its size before decoding.
DecodeResult LoadGifFile(const std::string& name, const DecodeOptions& options = {});
