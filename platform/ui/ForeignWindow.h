#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/GdiTypes.h"

class QWidget;

// The window a screen-saver daemon hands its saver to draw in, as the daemon wrote it in
// XSCREENSAVER_WINDOW; null when the variable is not set.
const char* DaemonSaverWindow();

// Puts a top-level widget inside a native window of another program (a screen-saver daemon
// hands its saver one) and gives that window's size in units, which only the X server knows; nullopt
// when the platform is not X11 or there is no such window.
std::optional<SIZE> EmbedInForeignWindow(QWidget& widget, uintptr_t nativeWindow);

// The screen's root window (the desktop window), for a hack told to draw on it; 0 when the
// platform is not X11.
uintptr_t GetDesktopWindow();
