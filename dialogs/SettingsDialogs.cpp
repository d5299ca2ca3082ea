#include "dialogs/SettingsDialogs.h"

#include <string>

#include "dialogs/CdAudioDialog.h"
#include "dialogs/EffectsDialog.h"
#include "dialogs/PaletteDialog.h"
#include "platform/ui/WindowsObject.h"

namespace {

template <typename Dialog>
void respondWithDialog(TWindowsObject& opener, int button, const char* resourceName) {
  opener.Respond(ID_FIRST + button, [&opener, resourceName](TMessage&) {
    Dialog dialog(&opener, resourceName);
    dialog.Execute();
  });
}

}  // namespace

void RespondWithSettingsDialogs(TWindowsObject& opener, int effectsButton, int cdAudioButton, int paletteButton) {
  respondWithDialog<TEffectsDialog>(opener, effectsButton, "DIALOG_3");
  respondWithDialog<TCDAudioDialog>(opener, cdAudioButton, "DIALOG_4");
  respondWithDialog<TPaletteDialog>(opener, paletteButton, "DIALOG_7");
}
