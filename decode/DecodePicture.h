#pragma once

#include <string>

#include "decode/JpegLoader.h"
#include "decode/PackedDib.h"
#include "decode/PictureKind.h"
#include "decode/PictureLimit.h"

// The picture of `name` through the reader of its kind; no picture for a sound. Only the
// JPEG loader and the format libraries' readers take `abortOnInput`, only the JPEG loader
// `shownSize`. Every reader asks `gate` before it decodes; the BMP reader, whose block is the
// file's own bytes, has it asked once the file is read.
PackedDib DecodePicture(PictureKind kind, const std::string& name, bool abortOnInput,
                        const JpegShownSizeOf& shownSize = {}, const PictureSizeGate& gate = {});
