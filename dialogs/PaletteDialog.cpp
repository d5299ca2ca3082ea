/*
 * Shows the two palette settings as radio buttons and a check box when the dialog opens, and
 * writes both back with one Commit when OK is pressed.
 */
#include "dialogs/PaletteDialog.h"

#include "dialogs/FileErrorBox.h"
#include "resources/Dialog7.h"
#include "resources/HelpContexts.h"
#include "settings/SettingsSave.h"

TPaletteDialog::TPaletteDialog(TWindowsObject* parent, const std::string& resourceName)
    : TDialogWithHelp(parent, resourceName, HelpPalette),
      picturePalette(new TRadioButton(this, PaletteDialogControl::PicturePalette)),
      fixedPalette(new TRadioButton(this, PaletteDialogControl::FixedPalette)),
      clearCheck(new TCheckBox(this, PaletteDialogControl::ClearScreen)) {}

void TPaletteDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  using enum SettingReader;
  (ReadSettingFlag({Setting::MainSetupPalette, PaletteDialog}) ? fixedPalette : picturePalette)->Check();
  if (ReadSettingFlag({Setting::MainSetupClearScreen, PaletteDialog})) clearCheck->Check();
}

void TPaletteDialog::Ok() {
  SettingsSave save;
  // The stored flag stands for the fixed palette, as in SetupWindow: a set flag checks
  // fixedPalette there, which leaves picturePalette unchecked here and saves "1" again.
  save.Set(Setting::MainSetupPalette, picturePalette->GetCheck() == BF_CHECKED ? "0" : "1");
  save.Set(Setting::MainSetupClearScreen, clearCheck->GetCheck() == BF_CHECKED ? "1" : "0");
  // Unsaved, the dialog stays open: OK again once the file can be written, or Cancel.
  if (!save.Commit()) {
    ShowSettingsFileError("The palette options were not saved.");
    return;
  }
  CloseWindow(IDOK);
}
