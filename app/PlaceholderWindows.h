#pragma once

#include <string>

#include "platform/ui/Dialog.h"

// The stand-in for the setup dialog until the real one exists: it shows which mode runs and
// closes like the real one, which ends the program.

// Holds the template so that it exists before the dialog that shows it.
struct PlaceholderTemplate {
  explicit PlaceholderTemplate(const std::string& caption);
  DialogTemplate placeholder;
};

// A small dialog with the mode's caption and an OK button that closes it.
class TPlaceholderDialog : private PlaceholderTemplate, public TDialog {
 public:
  TPlaceholderDialog(TWindowsObject* parent, const std::string& caption)
      : PlaceholderTemplate(caption), TDialog(parent, &placeholder) {}
};
