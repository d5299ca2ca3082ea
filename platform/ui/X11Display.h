#pragma once

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// The X connection the platform's windows use, for what Qt does not offer; null when the program
// runs on no X server (the offscreen platform, Wayland).
_XDisplay* QtX11Display();
