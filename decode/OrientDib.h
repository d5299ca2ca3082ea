#pragma once

#include "decode/DecodeResult.h"
#include "decode/ExifOrientation.h"
#include "decode/PackedDib.h"

// Turns or mirrors an 8-bit or 24-bit information-header DIB so that it shows upright for
// `orientation`; a quarter turn swaps width and height. The header's other fields and the
// colour table are kept. Gives NoMemory or NoLock when the new block cannot be had (the
// old one is then kept), Unreadable for a DIB of another depth.
StepFault OrientDib(PackedDib& dib, Orientation orientation);
