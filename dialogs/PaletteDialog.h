#pragma once

#include <string>

#include "dialogs/DialogWithHelp.h"
#include "platform/ui/Controls.h"

// Palette Options: each picture with its own palette or all with the fixed one (MainSetup
// Palette), and the picture area cleared before each picture (MainSetup ClearScreen). Read when
// the dialog opens, written by OK; shows opened afterwards use them.
class TPaletteDialog : public TDialogWithHelp {
 public:
  TPaletteDialog(TWindowsObject* parent, const std::string& resourceName);

  void SetupWindow() override;
  void Ok() override;

 private:
  TRadioButton* picturePalette;
  TRadioButton* fixedPalette;
  TCheckBox* clearCheck;
};
