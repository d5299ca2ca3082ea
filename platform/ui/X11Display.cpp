#include "platform/ui/X11Display.h"

#include <QGuiApplication>

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xlib.h>

_XDisplay* QtX11Display() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}
