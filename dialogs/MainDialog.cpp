#include "dialogs/MainDialog.h"

#include "dialogs/LibraryDialog.h"
#include "dialogs/SettingsDialogs.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Help.h"
#include "resources/Dialog5.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpContexts.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"
#include "settings/TextFunctions.h"
#include "windows/DisplayWindowTable.h"
#include "windows/SlideWindow.h"

TMainDialog::TMainDialog(TWindowsObject* parent, const std::string& resourceName)
    : TDialog(parent, FindDialogTemplate(resourceName)),
      fitCheck(new TCheckBox(this, MainDialogControl::EnlargeToFit)),
      intervalEdit(new TEdit(this, MainDialogControl::DisplayInterval, 6)),
      libraryCombo(new TComboBox(this, MainDialogControl::LibraryList, 40)),
      pictures1(new TRadioButton(this, MainDialogControl::OnePicture)),
      pictures4(new TRadioButton(this, MainDialogControl::FourPictures)),
      pictures9(new TRadioButton(this, MainDialogControl::NinePictures)),
      picturesRandom(new TRadioButton(this, MainDialogControl::RandomPictures)),
      soundCheck(new TCheckBox(this, MainDialogControl::PlaySounds)),
      namesCheck(new TCheckBox(this, MainDialogControl::DisplayFileNames)),
      windowRadio(new TRadioButton(this, MainDialogControl::WindowMode)),
      fullScreenRadio(new TRadioButton(this, MainDialogControl::FullScreenMode)),
      automaticRadio(new TRadioButton(this, MainDialogControl::AutomaticAdvance)),
      manualRadio(new TRadioButton(this, MainDialogControl::ManualAdvance)),
      installButton(new TButton(this, MainDialogControl::InstallSaver)) {
  DisplayWindowTable.fill(nullptr);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::Start, &TMainDialog::start);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::Exit, &TMainDialog::exit);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::NewLibrary, &TMainDialog::newLibrary);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::EditLibrary, &TMainDialog::editLibrary);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::DeleteLibrary, &TMainDialog::deleteLibrary);
  Respond<TMainDialog>(ID_FIRST + MainDialogControl::InstallSaver, &TMainDialog::installOrRemove);
  Respond<TMainDialog>(ID_FIRST + IDHELP, &TMainDialog::help);
  RespondWithSettingsDialogs(*this, MainDialogControl::Effects, MainDialogControl::CdAudio, MainDialogControl::Palette);
}

TMainDialog::~TMainDialog() {
  closeHelp();
  closeSlideWindows();
}

void TMainDialog::GetWindowClass(WNDCLASS& windowClass) {
  TDialog::GetWindowClass(windowClass);
  windowClass.icon = "ICON_1";
}

void TMainDialog::SetupWindow() {
  TDialog::SetupWindow();
  using enum SettingReader;
  if (ReadSettingFlag({Setting::MainSetupAutoSize, MainDialog})) fitCheck->Check();
  if (ReadSettingFlag({Setting::MainSetupSoundEnabled, MainDialog})) soundCheck->Check();
  if (ReadSettingFlag({Setting::MainSetupDisplayFileNames, MainDialog})) namesCheck->Check();
  (ReadSettingFlag({Setting::MainSetupDisplayMode, MainDialog}) ? windowRadio : fullScreenRadio)->Check();
  (ReadSettingFlag({Setting::MainSetupUpdateMode, MainDialog}) ? automaticRadio : manualRadio)->Check();
  switch (ReadSettingNumber({Setting::MainSetupPictures, MainDialog})) {
    case 0: picturesRandom->Check(); break;
    case 4: pictures4->Check(); break;
    case 9: pictures9->Check(); break;
    default: pictures1->Check(); break;
  }
  intervalEdit->SetText(std::to_string(ReadSettingNumber({Setting::MainSetupDisplayInterval, MainDialog})));

  for (const LibraryName& library : ListLibraries()) {
    libraryKeys.push_back(library.key);
    libraryCombo->AddString(library.name);
  }
  // The row is found by its key: two libraries may share a name, or one name begin another.
  libraryAtSetup = ReadSettingText({Setting::MainSetupCurrentLibrary, MainDialog});
  int row = 0;
  while (row < int(libraryKeys.size()) && libraryKeys[row] != libraryAtSetup) ++row;
  libraryCombo->SetSelIndex(row < int(libraryKeys.size()) ? row : (libraryKeys.empty() ? -1 : 0));

  installPending = !isInstalled("lumavist.scr");
  installButton->SetText(installPending ? "Install Screen Saver" : "Remove Screen Saver");
}

int TMainDialog::selectedRow() const {
  const int row = libraryCombo->GetSelIndex();
  return row >= 0 && row < int(libraryKeys.size()) ? row : -1;
}

bool TMainDialog::saveSettings() {
  std::string interval = intervalEdit->GetText(5);
  if (!isNumericText(interval)) {
    MessageBox("Display Interval must be numeric", "Field error", MB_OK);
    return false;
  }
  SettingsSave save;
  save.Set(Setting::MainSetupDisplayInterval, interval);
  save.Set(Setting::MainSetupAutoSize, fitCheck->GetCheck() == BF_CHECKED);
  if (pictures1->GetCheck() == BF_CHECKED) save.Set(Setting::MainSetupPictures, 1);
  else if (pictures4->GetCheck() == BF_CHECKED) save.Set(Setting::MainSetupPictures, 4);
  else if (pictures9->GetCheck() == BF_CHECKED) save.Set(Setting::MainSetupPictures, 9);
  else if (picturesRandom->GetCheck() == BF_CHECKED) save.Set(Setting::MainSetupPictures, 0);
  save.Set(Setting::MainSetupSoundEnabled, soundCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupDisplayFileNames, namesCheck->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupDisplayMode, windowRadio->GetCheck() == BF_CHECKED);
  save.Set(Setting::MainSetupUpdateMode, automaticRadio->GetCheck() == BF_CHECKED);
  if (const int row = selectedRow(); row >= 0) {
    save.Set(Setting::MainSetupCurrentLibrary, libraryKeys[row]);
    if (libraryKeys[row] != libraryAtSetup) save.Set(Setting::MainSetupNextFile, 1);
  }
  // A file that cannot be written keeps its old values; the dialog goes on as before.
  save.Commit();
  return true;
}

TWindow** TMainDialog::findFreeDisplaySlot() {
  for (TWindow*& slot : DisplayWindowTable)
    if (!slot) return &slot;
  return nullptr;
}

void TMainDialog::start(TMessage&) {
  std::string typed = libraryCombo->GetText(49);
  trimSpaces(typed);
  if (typed.empty()) {
    MessageBox("No libraries exist to display.\nPress the New button to create a new library.", "Start", MB_OK);
    return;
  }
  if (!saveSettings()) return;
  const int row = selectedRow();
  const std::string caption =
      row < 0 ? std::string() : GetPrivateProfileString(kLibrariesSection, libraryKeys[row], " ", 128, kSettingsFileName);
  TWindow** slot = findFreeDisplaySlot();
  if (!slot) {
    MessageBox("You have too many Display Windows open.\nClose an existing window to open another.", "Start", MB_OK);
    return;
  }
  auto* window = new TSlideWindow(nullptr, caption, slot, windowRadio->GetCheck() == BF_CHECKED,
                                  automaticRadio->GetCheck() == BF_CHECKED);
  *slot = static_cast<TWindow*>(GetApplication()->MakeWindow(window));
}

void TMainDialog::exit(TMessage&) {
  if (saveSettings()) CloseWindow(IDOK);
}

void TMainDialog::newLibrary(TMessage&) {
  TLibraryDialog editor(this, std::nullopt);
  if (GetApplication()->ExecDialog(editor) != IDOK || editor.Result().name.empty()) return;
  libraryKeys.push_back(editor.Result().key);
  libraryCombo->SetSelIndex(libraryCombo->AddString(editor.Result().name));
}

void TMainDialog::editLibrary(TMessage&) {
  std::string typed = libraryCombo->GetText(49);
  trimSpaces(typed);
  const int row = selectedRow();
  if (typed.empty() || row < 0) {
    MessageBox("No libraries exist to edit !", "Field error", MB_OK);
    return;
  }
  const std::string name = libraryCombo->GetString(row);
  TLibraryDialog editor(this, LibraryName{libraryKeys[row], name});
  if (GetApplication()->ExecDialog(editor) != IDOK || editor.Result().name == name) return;
  libraryCombo->DeleteString(row);
  libraryCombo->InsertString(editor.Result().name, row);
  libraryCombo->SetSelIndex(row);
}

void TMainDialog::deleteLibrary(TMessage&) {
  std::string typed = libraryCombo->GetText(49);
  trimSpaces(typed);
  if (typed.empty()) {
    MessageBox("No libraries exist to delete !", "Field error", MB_OK);
    return;
  }
  if (MessageBox("Are you sure you want to DELETE this library ?", "Confirm Delete", MB_YESNO) != IDYES) return;
  const int row = selectedRow();
  if (row < 0) return;
  DeleteLibrary(libraryKeys[row]);
  libraryKeys.erase(libraryKeys.begin() + row);
  libraryCombo->DeleteString(row);
  libraryCombo->SetSelIndex(0);
}

void TMainDialog::help(TMessage&) {
  WinHelp(this, kHelpFile, HELP_INDEX, 0);
  helpUsed = true;
}

void TMainDialog::closeHelp() {
  if (helpUsed) WinHelp(this, "", HELP_QUIT, 0);
  helpUsed = false;
}

void TMainDialog::ShutDownWindow() {
  closeHelp();
  TDialog::ShutDownWindow();
}

void TMainDialog::closeSlideWindows() {
  for (TWindow*& slot : DisplayWindowTable)
    if (slot) slot->CloseWindow();
}
