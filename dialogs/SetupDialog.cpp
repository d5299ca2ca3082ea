#include "dialogs/SetupDialog.h"

#include "dialogs/FileErrorBox.h"
#include "dialogs/SettingsDialogs.h"
#include "platform/system/MessageBox.h"
#include "resources/HelpContexts.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"
#include "settings/TextFunctions.h"

using C = SetupDialogControl;

TSetupDialog::TSetupDialog(TWindowsObject* parent, ShowMedia& media, const std::string& resourceName, SIZE& previewSize)
    : TDialogOf(parent, resourceName, HelpSetup),
      fitCheck(new TCheckBox(this, C::EnlargeToFit)),
      wallpaperCheck(new TCheckBox(this, C::SetWallpaper)),
      intervalEdit(new TEdit(this, C::DisplayInterval, 6)),
      libraries(this, media, C::LibraryList, previewSize),
      pictures(this, C::OnePicture, C::FourPictures, C::NinePictures, C::RandomPictures),
      soundCheck(new TCheckBox(this, C::PlaySounds)),
      namesCheck(new TCheckBox(this, C::DisplayFileNames)) {}

void TSetupDialog::onCommand(SetupDialogControl control, Notice) {
  switch (control) {
    case C::NewLibrary: libraries.NewLibrary(); break;
    case C::EditLibrary: libraries.EditSelected(); break;
    case C::DeleteLibrary: libraries.DeleteSelected(); break;
    case C::Effects: RunSettingsDialog(*this, SettingsDialog::Effects); break;
    case C::CdAudio: RunSettingsDialog(*this, SettingsDialog::CdAudio); break;
    case C::Palette: RunSettingsDialog(*this, SettingsDialog::Palette); break;
    default: break;
  }
}

void TSetupDialog::GetWindowClass(WNDCLASS& windowClass) {
  TDialogWithHelp::GetWindowClass(windowClass);
  windowClass.icon = "ICON_1";
}

void TSetupDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  using enum SettingReader;
  if (ReadSettingFlag({Setting::SetupAutoSize, SetupDialog})) fitCheck->Check();
  if (ReadSettingFlag({Setting::SetupSetWallpaper, SetupDialog})) wallpaperCheck->Check();
  if (ReadSettingFlag({Setting::SetupSoundEnabled, SetupDialog})) soundCheck->Check();
  if (ReadSettingFlag({Setting::SetupDisplayFileNames, SetupDialog})) namesCheck->Check();
  pictures.Show(ReadSettingNumber({Setting::SetupPictures, SetupDialog}));
  intervalEdit->SetText(std::to_string(ReadSettingNumber({Setting::SetupDisplayInterval, SetupDialog})));
  libraries.Fill();
  libraryAtSetup = ReadSettingText({Setting::SetupCurrentLibrary, SetupDialog});
  libraries.Select(libraryAtSetup);
}

void TSetupDialog::Ok() {
  std::string interval = intervalEdit->GetText(5);
  if (!isNumericText(interval)) {
    MessageBox("Display Interval must be numeric", "Field error", MB_OK);
    return;
  }
  SettingsSave save;
  save.Set(Setting::SetupDisplayInterval, interval);
  save.Set(Setting::SetupAutoSize, fitCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::SetupSetWallpaper, wallpaperCheck->GetCheck() == BF_CHECKED);
  if (const std::optional<unsigned> chosen = pictures.Chosen()) save.Set(Setting::SetupPictures, *chosen);
  save.Set(Setting::SetupSoundEnabled, soundCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::SetupDisplayFileNames, namesCheck->GetCheck() == BF_CHECKED);
  if (const std::optional<std::string> key = libraries.SelectedKey()) {
    save.Set(Setting::SetupCurrentLibrary, *key);
    // Another library: the screen saver starts at its first entry.
    if (*key != libraryAtSetup) save.Set(Setting::SetupNextFile, 1);
  }
  // Unsaved, the dialog stays open: OK again once the file can be written, or Cancel.
  if (!save.Commit()) {
    ShowSettingsFileError("The settings were not saved.");
    return;
  }
  CloseWindow(IDOK);
}
