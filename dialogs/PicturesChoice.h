#pragma once

#include <optional>

#include "platform/ui/Events.h"

class TCheckBox;
class TWindowsObject;

// The "Pictures in Window" radio buttons of the main and setup dialogs: 1, 4, 9 and Random
// (setting value 0).
class PicturesChoice {
 public:
  // Makes the four radio button objects of those control ids on the dialog, which owns them.
  PicturesChoice(TWindowsObject* dialog, ControlId one, ControlId four, ControlId nine, ControlId random);

  // Turns on the button of a setting value; any value other than 0, 4 and 9 shows 1.
  void Show(unsigned pictures);
  // The value of the button that is on, tested in the order 1, 4, 9, Random; nothing when none is.
  std::optional<unsigned> Chosen() const;

 private:
  TCheckBox* one_;
  TCheckBox* four_;
  TCheckBox* nine_;
  TCheckBox* random_;
};
