#pragma once

#include "decode/PackedDib.h"
#include "decode/ScreenColours.h"
#include "display/render/RenderState.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Steps.h"

// Draws `dib` into the area (x, y, w, h) of the window's context `hdc` in the window's layout:
// builds its palette, places and scales it, clears the surroundings, draws the caption and, for
// a window with effects, brings it on through an effect from a memory bitmap that then stays in
// RepaintBitmap. In the grid and collage layouts drawn through memory the picture is released
// (dib becomes empty) once it is in the cell. False when the picture cannot be used or the
// palette memory cannot be had; true otherwise, also when nothing could be drawn. The effect's steps
// are the drawing's: the drawing suspends at each, and what it made is released when it ends or is
// destroyed before its end.
Steps<bool> RenderSteps(RenderState& state, RenderCalls& calls, DeviceContext& hdc, int x, int y, PackedDib& dib, int w,
                        int h);

// The same drawing at once, its effect run to its end.
bool RenderPicture(RenderState& state, RenderCalls& calls, DeviceContext& hdc, int x, int y, PackedDib& dib, int w,
                   int h);

// A new picture of the rectangle (0, 0, w, h) of `hdc` as the screen shows it: 8 bits with the
// 256 colours of the window's palette on a palette screen, otherwise 24 bits. It holds the
// screen's own pixels, so on a screen of two pixels per unit it is 2w × 2h: the size of the
// desktop it may become the wallpaper of. Empty when memory is short.
PackedDib CaptureWindow(const RenderState& state, DeviceContext& hdc, int w, int h, ScreenColours screen);
