#pragma once

#include <string>

#include "dialogs/DialogWithHelp.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog3.h"

// Display Effects: which of the transition effects the shows use (SelectedEffects), Sequential
// or Random (EffectsOrder) and their speed (EffectSpeed), section Effects. Read when the dialog
// opens, written by OK; shows opened afterwards use them.
class TEffectsDialog : public TDialogOf<EffectsDialogControl, TDialogWithHelp> {
 public:
  TEffectsDialog(TWindowsObject* parent, const std::string& resourceName);

  void SetupWindow() override;
  // Writes the selection first, then the speed and order only when the speed is a number: a
  // speed that is not keeps the dialog open after the "Field error" box.
  void Ok() override;

 private:
  void onCommand(EffectsDialogControl control, Notice notice) override;
  void selectEvery(bool select);

  TListBox* effectsList;
  TComboBox* orderCombo;
  TEdit* speedEdit;
};
