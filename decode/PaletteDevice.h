#pragma once

// True when the screen shows 8 or fewer bits per pixel. The display core assigns it when a
// window is set up; the JPEG loader and the window capture read it.
extern bool PaletteDevice;
