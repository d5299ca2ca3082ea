#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>
class QImage;

// A private X server (Xvfb) of one screen size with a window manager (openbox) on it, for the
// life of the test program, and a client of it that looks at what the user would see: the
// managed windows, their frames and the screen's pixels.
class XDesktop {
 public:
  // Starts both and waits until the window manager answers clients; empty when Xvfb or openbox
  // is missing or does not come up.
  static std::optional<std::string> start(int width, int height);
  static XDesktop* instance();
  static bool installed();
  // Why start gave nothing.
  static const std::string& unavailableBecause();

  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  const std::string& display() const { return display_; }
  int width() const { return width_; }
  int height() const { return height_; }

  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int bottom() const { return y + height; }
    int right() const { return x + width; }
  };
  struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  struct ManagedWindow {
    unsigned long id = 0;
    std::string title;
    Rect client;              // on the screen
    Frame frame;              // what the window manager adds around it
    bool fullScreen = false;  // in the window manager's full-screen state
  };
  // The windows the window manager manages, oldest first; with `pid` only those of that process.
  std::vector<ManagedWindow> windows(pid_t pid = 0) const;
  // Types a key into a window as the keyboard would, with Ctrl held when `control` is set; the
  // key is named as X names its key symbols ("q", "Escape"). False when the keyboard lacks it.
  bool typeKey(unsigned long window, const std::string& keySymbol, bool control = false) const;
  // The whole screen as the user sees it.
  QImage grab() const;
  // Writes it to a PNG file.
  bool screenshot(const std::string& path) const;

 private:
  XDesktop() = default;

  std::string display_;
  int width_ = 0, height_ = 0;
  pid_t server_ = -1, windowManager_ = -1;
  _XDisplay* connection_ = nullptr;
};
