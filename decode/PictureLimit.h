#pragma once

#include <cstdint>
#include <functional>

// The largest width or height the readers accept: the display core reads a picture's size as
// 16-bit values.
constexpr int MaxPictureSide = 65535;

// The picture limit of every reader: true when neither side is negative or above
// MaxPictureSide and a DIB of that size and `bitsPerPixel` (with a full colour table at 8 bits
// or fewer) fits the largest block, PackedDib::MaxSize. Readers whose library holds deeper
// samples than the DIB ask for the samples' depth.
bool WithinPictureLimit(int64_t width, int64_t height, int bitsPerPixel);

// Asked by a reader with the size a picture is decoded at, standing as it is shown, and the
// depth the limit is asked for, once the file tells them and before anything is decoded:
// false stops the load with no picture and no box. Without a gate only the limit decides.
using PictureSizeGate = std::function<bool(int width, int height, int bitsPerPixel)>;
bool PassesGate(const PictureSizeGate& gate, int width, int height, int bitsPerPixel);
