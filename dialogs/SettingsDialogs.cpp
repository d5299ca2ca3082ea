#include "dialogs/SettingsDialogs.h"

#include "dialogs/CdAudioDialog.h"
#include "dialogs/EffectsDialog.h"
#include "dialogs/PaletteDialog.h"

namespace {

template <typename Dialog>
void run(TWindowsObject& opener, const char* resourceName) {
  Dialog dialog(&opener, resourceName);
  dialog.Execute();
}

}  // namespace

void RunSettingsDialog(TWindowsObject& opener, SettingsDialog which) {
  switch (which) {
    case SettingsDialog::Effects: run<TEffectsDialog>(opener, "DIALOG_3"); break;
    case SettingsDialog::CdAudio: run<TCDAudioDialog>(opener, "DIALOG_4"); break;
    case SettingsDialog::Palette: run<TPaletteDialog>(opener, "DIALOG_7"); break;
  }
}
