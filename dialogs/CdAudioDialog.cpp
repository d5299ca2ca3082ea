#include "dialogs/CdAudioDialog.h"

#include <array>

#include "dialogs/FileErrorBox.h"
#include "resources/Dialog4.h"
#include "resources/HelpContexts.h"
#include "settings/SettingsSave.h"

namespace {

// The buttons of one group, in the order of the values 0, 1, 2 they stand for.
using ValueButtons = std::array<TRadioButton*, 3>;

// A stored value checks its button; any other value checks the first.
void checkValue(const ValueButtons& buttons, unsigned value) { buttons[value < buttons.size() ? value : 0]->Check(); }

// The value of the checked button; the last when neither of the others is checked.
const char* checkedValue(const ValueButtons& buttons) {
  if (buttons[0]->GetCheck() == BF_CHECKED) return "0";
  if (buttons[1]->GetCheck() == BF_CHECKED) return "1";
  return "2";
}

}  // namespace

TCDAudioDialog::TCDAudioDialog(TWindowsObject* parent, const std::string& resourceName)
    : TDialogWithHelp(parent, resourceName, HelpCdAudio),
      noCdAudio(new TRadioButton(this, CdAudioDialogControl::NoCdAudio)),
      inSequence(new TRadioButton(this, CdAudioDialogControl::InSequence)),
      randomOrder(new TRadioButton(this, CdAudioDialogControl::RandomOrder)),
      fromScratch(new TRadioButton(this, CdAudioDialogControl::FromScratch)),
      fromPoint(new TRadioButton(this, CdAudioDialogControl::FromPoint)),
      fromTrackStart(new TRadioButton(this, CdAudioDialogControl::FromTrackStart)) {}

void TCDAudioDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  using enum SettingReader;
  checkValue({noCdAudio, inSequence, randomOrder}, ReadSettingNumber({Setting::PlayOrder, CdAudioDialog}));
  checkValue({fromScratch, fromPoint, fromTrackStart}, ReadSettingNumber({Setting::ResumeMode, CdAudioDialog}));
}

void TCDAudioDialog::Ok() {
  SettingsSave save;
  save.Set(Setting::PlayOrder, checkedValue({noCdAudio, inSequence, randomOrder}));
  save.Set(Setting::ResumeMode, checkedValue({fromScratch, fromPoint, fromTrackStart}));
  // Unsaved, the dialog stays open: OK again once the file can be written, or Cancel.
  if (!save.Commit()) {
    ShowSettingsFileError("The CD audio settings were not saved.");
    return;
  }
  CloseWindow(IDOK);
}
