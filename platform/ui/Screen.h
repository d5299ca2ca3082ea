#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Message.h"

// The desktop window's rectangle: the whole virtual desktop, in screen coordinates.
RECT GetDesktopRect();

// The mouse position in screen coordinates.
POINT GetCursorPos();

// Hides the mouse cursor over the program's windows while the display count is below zero (it
// starts at 0; each hide lowers it, each show raises it); returns the new count.
int ShowCursor(bool show);
