#pragma once

#include <chrono>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// Waits until the window manager of that display answers a client: it gives the frame extents
// asked for a window it has not seen before. Openbox claims the screen before it handles any
// request, and what reaches it while it starts can wait until the next request comes, so a window
// mapped then may stay unmapped for good; the request is sent again until the answer is there.
// False when none came within `limit`.
bool WaitForWindowManagerAnswer(_XDisplay* display, std::chrono::milliseconds limit);
