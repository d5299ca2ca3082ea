#pragma once

#include "decode/PackedDib.h"

// How a load through a format library ended. Library errors (not that format, damage it
// cannot get past) and an early stop on input give no picture and no box; the two memory
// failures show the boxes of the JPEG loader.
enum class LoadOutcome { Picture, Failed, Aborted, NoMemory, NoLock };

// The yield between two rows of a load: lets the system run, and tells whether waiting
// keyboard or mouse input stops the load, which it does only with `abortOnInput`.
bool InputStopsLoad(bool abortOnInput);

// The picture of a load that ended in `outcome`, after the box its memory failures show.
PackedDib TakeLoadedPicture(LoadOutcome outcome, PackedDib dib);
