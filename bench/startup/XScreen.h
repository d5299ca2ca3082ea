#pragma once

#include <sys/types.h>

#include <cstdint>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// A second X client that watches the screen: pixels of the root window as the viewer
// sees them, and which process owns the focused window.
class XScreen {
 public:
  explicit XScreen(const char* display);
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  int width() const;
  int height() const;
  uint32_t pixel(int x, int y) const;  // 0xRRGGBB
  pid_t activeWindowPid() const;

 private:
  _XDisplay* display_ = nullptr;
};
