#pragma once

#include <cstdint>

class TWindowsObject;

// A dialog's help window: Show opens lumavist.hlp with a WinHelp command; Close, when the dialog
// shuts down, closes the viewer if the dialog opened it.
class DialogHelp {
 public:
  explicit DialogHelp(TWindowsObject* dialog) : dialog_(dialog) {}

  void Show(unsigned command, uint32_t data);
  void Close();

 private:
  TWindowsObject* dialog_;
  bool used_ = false;
};
