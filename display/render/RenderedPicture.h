#pragma once

#include "decode/PackedDib.h"

// A picture as a true-colour window of w x h pixels without effects or caption shows it: drawn
// alone, enlarged to fit, then captured as a new 24-bit picture. Empty when it could not be drawn
// or memory is short.
PackedDib RenderedPicture(PackedDib& picture, int w, int h);

// The same at the picture's own size.
PackedDib RenderedPicture(PackedDib& picture);
