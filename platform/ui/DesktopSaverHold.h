#pragma once

#include <cstdint>

// Holds the desktop's own screen saver and screen blanking off for as long as it lives: the X
// server's saver and power saving through the screen saver extension's suspend, and a session's
// screen-saver service through its Inhibit call where a session bus offers one. What is not
// there is skipped; both are released when the object goes (and by the system if the program dies).
class DesktopSaverHold {
 public:
  DesktopSaverHold();
  ~DesktopSaverHold();
  DesktopSaverHold(const DesktopSaverHold&) = delete;
  DesktopSaverHold& operator=(const DesktopSaverHold&) = delete;

 private:
  bool xSuspended_ = false;
  uint32_t inhibitCookie_ = 0;
};
