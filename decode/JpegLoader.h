#pragma once

#include <string>

#include "decode/PackedDib.h"

// A JPEG file as a DIB: 24-bit blue-green-red rows, or, when PaletteDevice is set, 8-bit
// rows with at most 234 quantized colours. A grey picture sets PaletteDevice. With
// `abortOnInput`, waiting keyboard or mouse input stops the load between rows. Errors of
// the JPEG library give no picture and no box.
PackedDib LoadJpegFile(const std::string& name, bool abortOnInput);
