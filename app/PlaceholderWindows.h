#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Window.h"

// Stand-ins for the three main windows until the real ones exist: each shows which mode
// runs and closes like the real one, which ends the program.

// Borderless, over the whole desktop, black; closes on a key or a mouse button.
class TPlaceholderSaverWindow : public TWindow {
 public:
  TPlaceholderSaverWindow(TWindowsObject* parent, std::string title);
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  void DefWndProc(TMessage& message) override;
  // Nothing to show, so nothing to do until input arrives.
  void IdleStep() override;
};

// Holds the template so that it exists before the dialog that shows it.
struct PlaceholderTemplate {
  explicit PlaceholderTemplate(const std::string& caption);
  DialogTemplate placeholder;
};

// A small dialog with the mode's caption and an OK button that closes it.
class TPlaceholderDialog : private PlaceholderTemplate, public TDialog {
 public:
  TPlaceholderDialog(TWindowsObject* parent, const std::string& caption)
      : PlaceholderTemplate(caption), TDialog(parent, placeholder) {}
};
