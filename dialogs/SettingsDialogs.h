#pragma once

class TWindowsObject;

// The Effects, CD Audio and Palette buttons that the main dialog and the setup dialog share.
enum class SettingsDialog { Effects, CdAudio, Palette };

// Runs that dialog ("DIALOG_3", "DIALOG_4", "DIALOG_7") modally over the opener.
void RunSettingsDialog(TWindowsObject& opener, SettingsDialog which);
