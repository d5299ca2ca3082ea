#pragma once

#include <cstdint>
#include <memory>

class TWindowsObject;
class WaylandIdleInhibit;

// Holds the desktop's own screen saver and screen blanking off for as long as it lives, while
// `window` shows: the X server's saver and power saving through the screen saver extension's
// suspend, and a session's screen-saver service through its Inhibit call where a session bus
// offers one, else, on Wayland, the compositor's idle inhibit for the window's output. What is
// not there is skipped; all are released when the object goes (and by the system if the program
// dies).
class DesktopSaverHold {
 public:
  explicit DesktopSaverHold(TWindowsObject& window);
  ~DesktopSaverHold();
  DesktopSaverHold(const DesktopSaverHold&) = delete;
  DesktopSaverHold& operator=(const DesktopSaverHold&) = delete;

  // Holds the output that window stands on too, where the compositor holds outputs one by one.
  void alsoWhileShown(TWindowsObject& window);

 private:
  bool xSuspended_ = false;
  uint32_t inhibitCookie_ = 0;
  std::unique_ptr<WaylandIdleInhibit> idleInhibit_;
};
