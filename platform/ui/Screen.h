#pragma once

#include "platform/gdi/GdiTypes.h"

#include <optional>
#include <vector>

// The desktop window's rectangle: the whole virtual desktop, in screen coordinates.
RECT GetDesktopRect();

// The rectangle of each monitor in screen coordinates: the system's screens (RandR monitors on X,
// outputs on Wayland) and, on an X server that joins its screens with Xinerama, those screens.
// Monitors that overlap (a mirrored display) show one part of the desktop and come as one, the
// rectangle around them. From left to right, then top to bottom; empty without a display.
std::vector<RECT> GetMonitorRects();

// Whether `point` lies in `rect` (its right and bottom edges outside).
inline bool PtInRect(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Before the GUI session opens the display: the rectangle, in pixels, of the monitor that holds
// `point` on the X server that DISPLAY names (its screens that Xinerama joins, or else the whole
// screen), asked on a connection of its own; nothing without an X server, or off every monitor.
std::optional<RECT> MonitorBeforeTheSession(POINT point);

// The pixels per unit of the screen at `point` (screen coordinates), or of the primary screen
// when none holds it; 1 without a display.
double GetScreenScaleAt(POINT point);

// The mouse position in screen coordinates.
POINT GetCursorPos();

// The program runs on a Wayland compositor (Qt's wayland platform). The compositor places every
// window itself (one covers an output only in the full-screen state), shows a program no other
// program's pixels, and tells it where the pointer is only while it is over one of its windows.
bool OnWayland();

// Hides the mouse cursor over the program's windows while the display count is below zero (it
// starts at 0; each hide lowers it, each show raises it); returns the new count.
int ShowCursor(bool show);

// While it lives the mouse cursor is shown, whatever the display count was; the count it found
// comes back when it goes. A box the user must answer shows its pointer even over a screen
// saver that hides it.
class ShownCursor {
 public:
  ShownCursor();
  ~ShownCursor();
  ShownCursor(const ShownCursor&) = delete;
  ShownCursor& operator=(const ShownCursor&) = delete;

 private:
  int raised_ = 0;
};
