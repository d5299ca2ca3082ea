/*
 * Fills the main window's controls from the stored settings, turns button presses into actions,
 * and writes the controls back before a show starts or Exit closes the window. SetupWindow has to
 * run first: it also notes the stored library key and whether the saver is installed, which
 * saveSettings and installOrRemove go by later. Start saves, finds an empty slot in the shared
 * display-window table and puts a new slide window there; the destructor walks the same table to
 * close what is open.
 */
#include "dialogs/MainDialog.h"

#include "dialogs/FileErrorBox.h"
#include "dialogs/SettingsDialogs.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Application.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"
#include "settings/TextFunctions.h"
#include "windows/SlideWindow.h"

TMainDialog::TMainDialog(TWindowsObject* parent, ShowMedia& media, const std::string& resourceName,
                         ShowWindows& showWindows)
    : TDialogOf(parent, resourceName),
      shows(showWindows),
      media(media),
      fitCheck(new TCheckBox(this, MainDialogControl::EnlargeToFit)),
      intervalEdit(new TEdit(this, MainDialogControl::DisplayInterval, 6)),
      libraries(this, media, MainDialogControl::LibraryList, showWindows.previewSize),
      pictures(this, MainDialogControl::OnePicture, MainDialogControl::FourPictures, MainDialogControl::NinePictures,
               MainDialogControl::RandomPictures),
      soundCheck(new TCheckBox(this, MainDialogControl::PlaySounds)),
      namesCheck(new TCheckBox(this, MainDialogControl::DisplayFileNames)),
      windowRadio(new TRadioButton(this, MainDialogControl::WindowMode)),
      fullScreenRadio(new TRadioButton(this, MainDialogControl::FullScreenMode)),
      automaticRadio(new TRadioButton(this, MainDialogControl::AutomaticAdvance)),
      manualRadio(new TRadioButton(this, MainDialogControl::ManualAdvance)),
      installButton(new TButton(this, MainDialogControl::InstallSaver)) {}

// The notice is ignored, so whatever a listed control sends runs its action. Check boxes and radio
// buttons fall to the default: their state is read when settings are saved or a show starts.
void TMainDialog::onCommand(MainDialogControl control, Notice) {
  using enum MainDialogControl;
  switch (control) {
    case Start: start(); break;
    case Exit: exit(); break;
    case NewLibrary: libraries.NewLibrary(); break;
    case EditLibrary: libraries.EditSelected(); break;
    case DeleteLibrary: libraries.DeleteSelected(); break;
    case InstallSaver: installOrRemove(); break;
    case Effects: RunSettingsDialog(*this, SettingsDialog::Effects); break;
    case CdAudio: RunSettingsDialog(*this, SettingsDialog::CdAudio); break;
    case Palette: RunSettingsDialog(*this, SettingsDialog::Palette); break;
    default: break;
  }
}

// Slide windows are made with a null parent, so this dialog has to close them itself.
TMainDialog::~TMainDialog() { closeSlideWindows(); }

void TMainDialog::GetWindowClass(WNDCLASS& windowClass) {
  TDialogWithHelp::GetWindowClass(windowClass);
  windowClass.icon = "ICON_1";
}

void TMainDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  using enum SettingReader;
  if (ReadSettingFlag({Setting::MainSetupAutoSize, MainDialog})) fitCheck->Check();
  if (ReadSettingFlag({Setting::MainSetupSoundEnabled, MainDialog})) soundCheck->Check();
  if (ReadSettingFlag({Setting::MainSetupDisplayFileNames, MainDialog})) namesCheck->Check();
  (ReadSettingFlag({Setting::MainSetupDisplayMode, MainDialog}) ? windowRadio : fullScreenRadio)->Check();
  (ReadSettingFlag({Setting::MainSetupUpdateMode, MainDialog}) ? automaticRadio : manualRadio)->Check();
  pictures.Show(ReadSettingNumber({Setting::MainSetupPictures, MainDialog}));
  intervalEdit->SetText(std::to_string(ReadSettingNumber({Setting::MainSetupDisplayInterval, MainDialog})));

  // The list needs its rows before one can be selected. The key is kept so that saveSettings can
  // tell a changed choice.
  libraries.Fill();
  libraryAtSetup = ReadSettingText({Setting::MainSetupCurrentLibrary, MainDialog});
  libraries.Select(libraryAtSetup);

  // The flag decides what the button does and the label says it, so the two have to change
  // together.
  installPending = !isInstalled("lumavist.scr");
  installButton->SetText(installPending ? "Install Screen Saver" : "Remove Screen Saver");
}

// Gathers the values in one SettingsSave and hands them over with a single Commit; a refused
// interval returns before anything is gathered.
TMainDialog::SaveOutcome TMainDialog::saveSettings() {
  std::string interval = intervalEdit->GetText(5);
  if (!isNumericText(interval)) {
    MessageBox("Display Interval must be numeric", "Field error", MB_OK);
    return SaveOutcome::IntervalRefused;
  }
  SettingsSave save;
  save.Set(Setting::MainSetupDisplayInterval, interval);
  save.Set(Setting::MainSetupAutoSize, fitCheck->GetCheck() == BF_CHECKED);
  // With no picture button on, the setting is left out of the save.
  if (const std::optional<unsigned> chosen = pictures.Chosen()) save.Set(Setting::MainSetupPictures, *chosen);
  save.Set(Setting::MainSetupSoundEnabled, soundCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupDisplayFileNames, namesCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupDisplayMode, windowRadio->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupUpdateMode, automaticRadio->GetCheck() == BF_CHECKED);
  if (const std::optional<std::string> key = libraries.SelectedKey()) {
    save.Set(Setting::MainSetupCurrentLibrary, *key);
    // The next-file number belongs to one library, so it goes back to 1 when the chosen key
    // differs from the one SetupWindow read.
    if (*key != libraryAtSetup) save.Set(Setting::MainSetupNextFile, 1);
  }
  if (!save.Commit()) {
    ShowSettingsFileError("The settings were not saved.");
    return SaveOutcome::FileNotWritten;
  }
  return SaveOutcome::Written;
}

// The loop takes references because the caller needs the slot's own address: start stores the new
// window through it.
TWindow** TMainDialog::findFreeDisplaySlot() {
  for (TWindow*& slot : shows.table)
    if (!slot) return &slot;
  return nullptr;
}

void TMainDialog::start() {
  if (libraries.TypedName().empty()) {
    MessageBox("No libraries exist to display.\nPress the New button to create a new library.", "Start", MB_OK);
    return;
  }
  // A show reads its settings from the file: started now, it would not show what the dialog does.
  if (saveSettings() != SaveOutcome::Written) return;
  // No selected key gives an empty caption; a key without an entry in the file gives a single
  // space.
  const std::optional<std::string> key = libraries.SelectedKey();
  const std::string caption =
      key ? GetPrivateProfileString(kLibrariesSection, *key, " ", 128, kSettingsFileName) : std::string();
  // The settings are already saved here, so a full table stops the show but not the save.
  TWindow** slot = findFreeDisplaySlot();
  if (!slot) {
    MessageBox("You have too many Display Windows open.\nClose an existing window to open another.", "Start", MB_OK);
    return;
  }
  // The window is given its slot's address before the slot is filled; the slot counts as taken
  // only once MakeWindow's result is stored.
  auto* window = new TSlideWindow(nullptr, media, caption, shows, slot, windowRadio->GetCheck() == BF_CHECKED,
                                  automaticRadio->GetCheck() == BF_CHECKED);
  *slot = static_cast<TWindow*>(GetApplication()->MakeWindow(window));
}

// Settings the file cannot take do not keep the user in: the box has told what is lost.
void TMainDialog::exit() {
  if (saveSettings() != SaveOutcome::IntervalRefused) CloseWindow(IDOK);
}

void TMainDialog::closeSlideWindows() {
  for (TWindow*& slot : shows.table)
    if (slot) slot->CloseWindow();
}
