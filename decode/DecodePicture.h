#pragma once

#include <string>

#include "decode/DecodeOptions.h"
#include "decode/DecodeResult.h"
#include "decode/PictureKind.h"

// The picture of `name` through the reader of its kind, with `options`; a sound is
// Unreadable. Every reader asks the gate before it decodes; the BMP reader, whose block is
// the file's own bytes, has it asked once the file is read.
DecodeResult DecodePicture(PictureKind kind, const std::string& name, const DecodeOptions& options = {});
