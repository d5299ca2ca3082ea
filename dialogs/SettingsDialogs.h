#pragma once

class TWindowsObject;

// The Effects, CD Audio and Palette buttons that the main dialog and the setup dialog share:
// each press runs its dialog ("DIALOG_3", "DIALOG_4", "DIALOG_7") modally over the opener. The
// opener binds them once, in its constructor:
//
//   RespondWithSettingsDialogs(*this, SetupDialogControl::Effects, SetupDialogControl::CdAudio,
//                              SetupDialogControl::Palette);
void RespondWithSettingsDialogs(TWindowsObject& opener, int effectsButton, int cdAudioButton, int paletteButton);
