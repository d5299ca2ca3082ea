/*
 * Lists a library's paths, read from its stored section or given by the caller, and hands the
 * picked row back through the caller's pointer on OK or a double-click.
 */
#include "dialogs/NextFileDialog.h"

#include "platform/system/MessageBox.h"
#include "platform/ui/Help.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpContexts.h"
#include "settings/PictureLibraries.h"

TNextFileDialog::TNextFileDialog(TWindowsObject* parent, const std::string& resourceName, std::string librarySection,
                                 int* chosen)
    : TDialogOf(parent, FindDialogTemplate(resourceName)),
      section(std::move(librarySection)),
      selection(chosen),
      listBox(new TListBox(this, NextFileDialogControl::EntryList)) {}

TNextFileDialog::TNextFileDialog(TWindowsObject* parent, const std::string& resourceName,
                                 std::vector<std::string> paths, int* chosen)
    : TNextFileDialog(parent, resourceName, std::string(), chosen) {
  // Even an empty vector counts as given, so SetupWindow then reads no section at all.
  givenPaths = std::move(paths);
}

void TNextFileDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (!givenPaths) {
    keyList = ReadLibraryKeys(section);
    // With no keys the list stays empty and the caller's value is not looked at.
    if (keyList.empty()) return;
  }
  const std::vector<std::string> paths = givenPaths ? *givenPaths : ReadLibraryEntries(section);
  if (paths.empty()) return;
  for (const std::string& path : paths) listBox->AddString(path);
  // The pointer is an input too: the caller must set the value beforehand, as it picks the row
  // selected at the start.
  listBox->SetSelIndex(*selection);
}

void TNextFileDialog::Ok() {
  *selection = listBox->GetSelIndex();
  CloseWindow(IDOK);
}

void TNextFileDialog::onCommand(NextFileDialogControl control, Notice notice) {
  if (control == NextFileDialogControl::EntryList && notice == Notice::DoubleClicked) Ok();
}

void TNextFileDialog::Help() { WinHelp(this, kHelpFile, HELP_CONTEXT, HelpNextFile); }
