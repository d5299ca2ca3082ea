#pragma once

#include <functional>
#include <string>

#include "decode/PackedDib.h"

// A JPEG file as a DIB: 24-bit blue-green-red rows, or, when PaletteDevice is set, 8-bit
// rows with at most 234 quantized colours, turned upright as its EXIF orientation says (a
// quarter turn swaps width and height). A grey picture sets PaletteDevice. With
// `abortOnInput`, waiting keyboard or mouse input stops the load between rows. Errors of
// the JPEG library give no picture and no box.
//
// `shownSize` tells, from the picture's own size, the size it will be shown at. When that is
// smaller, the picture is decoded at the largest of the library's reductions (1/2, 1/4, 1/8)
// that still covers it in both directions, so a shown picture is never stretched up from a
// reduced decode; without it, or at its own size or larger, the decode is 1/1.
struct JpegShownSize {
  int width = 0;
  int height = 0;
};
using JpegShownSizeOf = std::function<JpegShownSize(int width, int height)>;
PackedDib LoadJpegFile(const std::string& name, bool abortOnInput, const JpegShownSizeOf& shownSize = {});

// The reduction (1, 2, 4 or 8) at which a picture of its own size is decoded to be shown at `shown`.
int JpegReduction(int width, int height, JpegShownSize shown);
