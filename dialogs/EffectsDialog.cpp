/*
 * Fills the effect list, order box and speed field from the settings and writes them back in two
 * separate saves on OK. Rows are added in effect number order, so a row's index is the effect's
 * number, and both loading and saving rely on that. The select-all and select-none buttons change
 * only the list on screen; nothing is stored until Ok.
 */
#include "dialogs/EffectsDialog.h"

#include "dialogs/FileErrorBox.h"
#include "display/effects/EffectTable.h"
#include "display/effects/SelectedEffects.h"
#include "platform/system/MessageBox.h"
#include "resources/HelpContexts.h"
#include "settings/SettingsSave.h"
#include "settings/TextFunctions.h"

TEffectsDialog::TEffectsDialog(TWindowsObject* parent, const std::string& resourceName)
    : TDialogOf(parent, resourceName, HelpEffects),
      effectsList(new TListBox(this, EffectsDialogControl::EffectList)),
      orderCombo(new TComboBox(this, EffectsDialogControl::Order, 11)),
      speedEdit(new TEdit(this, EffectsDialogControl::Speed, 6)) {}

void TEffectsDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  for (EffectId effect = 0; effect < EFFECT_COUNT; ++effect) effectsList->AddString(FindEffect(effect)->Name);
  orderCombo->AddString("Sequential");
  orderCombo->AddString("Random");
  using enum SettingReader;
  orderCombo->SetSelIndex(static_cast<int>(ReadSettingNumber({Setting::EffectsOrder, EffectsDialog})));
  // Without a loaded selection no row is marked.
  if (const auto selected = LoadSelectedEffects())
    for (const EffectId effect : *selected) effectsList->SetSel(effect, true);
  speedEdit->SetText(std::to_string(ReadSettingNumber({Setting::EffectSpeed, EffectsDialog})));
}

void TEffectsDialog::Ok() {
  // Rows 0, 2 and 5 give "0,2,5": a comma goes before each number but the first. With no row
  // selected the text stays empty and a single blank is written instead.
  std::string selection;
  for (const int item : effectsList->GetSelIndexes())
    selection += (selection.empty() ? "" : ",") + std::to_string(item);
  // Unsaved, the dialog stays open: OK again once the file can be written, or Cancel.
  constexpr const char* kNotSaved = "The effect settings were not saved.";
  if (!WriteSetting(Setting::SelectedEffects, selection.empty() ? " " : selection)) {
    ShowSettingsFileError(kNotSaved);
    return;
  }

  std::string speed = speedEdit->GetText(5);
  // Checked before anything is set in the save, so a rejected speed leaves the stored speed and
  // order as they were.
  if (!isNumericText(speed)) {
    MessageBox("Speed must be numeric", "Field error", MB_OK);
    return;
  }
  SettingsSave save;
  save.Set(Setting::EffectSpeed, speed);
  // Row 0 is Sequential; any other index, no selection included, is stored as 1.
  save.Set(Setting::EffectsOrder, orderCombo->GetSelIndex() == 0 ? "0" : "1");
  if (!save.Commit()) {
    ShowSettingsFileError(kNotSaved);
    return;
  }
  CloseWindow(IDOK);
}

void TEffectsDialog::onCommand(EffectsDialogControl control, Notice) {
  if (control == EffectsDialogControl::SelectAll) selectEvery(true);
  if (control == EffectsDialogControl::SelectNone) selectEvery(false);
}

void TEffectsDialog::selectEvery(bool select) {
  for (int item = 0; item < effectsList->GetCount(); ++item) effectsList->SetSel(item, select);
}
