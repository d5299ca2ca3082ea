/*
 * Reads the screen through an X connection that the constructor opens and the destructor closes.
 * The queries need that connection open, so the object's bool is tested before they are used.
 * pixel() and activeWindowPid() ask the server anew at each call, which lets a caller poll them
 * for changes.
 */
#include "bench/startup/XScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The first 32-bit item of a window property, or 0.
unsigned long cardinalProperty(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  unsigned long value = 0;
  // Xlib returns format-32 items as an array of longs, even where a long has 64 bits, hence the
  // cast to unsigned long.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type, &actualType, &format,
                         &count, &after, &data) == Success &&
      data && count == 1 && format == 32)
    value = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return value;
}

// Windows come and go while they are watched: a property of one just gone is simply not there.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The handler holds for the whole process and replaces Xlib's default, which would end the program
// on an error.
XScreen::XScreen(const char* display) : display_(XOpenDisplay(display)) { XSetErrorHandler(ignoreError); }

XScreen::~XScreen() {
  if (display_) XCloseDisplay(display_);
}

int XScreen::width() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XScreen::height() const { return DisplayHeight(display_, DefaultScreen(display_)); }

uint32_t XScreen::pixel(int x, int y) const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const uint32_t value = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

pid_t XScreen::activeWindowPid() const {
  const Window active = cardinalProperty(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active ? pid_t(cardinalProperty(display_, active, "_NET_WM_PID", XA_CARDINAL)) : 0;
}
