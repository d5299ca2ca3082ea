#include "bench/startup/DamageCounter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

DamageCounter::DamageCounter(const char* display) : display_(XOpenDisplay(display)) {
  if (!display_) return;
  int errorBase = 0;
  if (!XDamageQueryExtension(display_, &eventBase_, &errorBase)) {
    XCloseDisplay(display_);
    display_ = nullptr;
    return;
  }
  // Drawing into any window of the screen reaches the root window's framebuffer.
  damage_ = XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportNonEmpty);
  XSync(display_, False);
}

DamageCounter::~DamageCounter() {
  if (!display_) return;
  XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

int DamageCounter::take() {
  int presentations = 0;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != eventBase_ + XDamageNotify) continue;
    ++presentations;
    // Empties the damage, so the next drawing reports again.
    XDamageSubtract(display_, damage_, None, None);
  }
  XFlush(display_);
  return presentations;
}
