#include "dialogs/NextFileDialog.h"

#include "platform/system/MessageBox.h"
#include "platform/ui/Help.h"
#include "resources/Dialog6.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpContexts.h"
#include "settings/PictureLibraries.h"

TNextFileDialog::TNextFileDialog(TWindowsObject* parent, const std::string& resourceName, std::string librarySection,
                                 int* chosen)
    : TDialog(parent, FindDialogTemplate(resourceName)),
      section(std::move(librarySection)),
      selection(chosen),
      listBox(new TListBox(this, NextFileDialogControl::EntryList)) {
  Respond<TNextFileDialog>(ID_FIRST + NextFileDialogControl::EntryList, &TNextFileDialog::listNotification);
  Respond<TNextFileDialog>(ID_FIRST + IDHELP, &TNextFileDialog::help);
}

TNextFileDialog::TNextFileDialog(TWindowsObject* parent, const std::string& resourceName,
                                 std::vector<std::string> paths, int* chosen)
    : TNextFileDialog(parent, resourceName, std::string(), chosen) {
  givenPaths = std::move(paths);
}

void TNextFileDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (!givenPaths) {
    keyList = ReadLibraryKeys(section);
    if (keyList.empty()) return;
  }
  const std::vector<std::string> paths = givenPaths ? *givenPaths : ReadLibraryEntries(section);
  if (paths.empty()) return;
  for (const std::string& path : paths) listBox->AddString(path);
  listBox->SetSelIndex(*selection);
}

void TNextFileDialog::Ok(TMessage&) {
  *selection = listBox->GetSelIndex();
  CloseWindow(IDOK);
}

void TNextFileDialog::listNotification(TMessage& message) {
  if (HIWORD(message.LParam) == LBN_DBLCLK) Ok(message);
}

void TNextFileDialog::help(TMessage&) { WinHelp(this, kHelpFile, HELP_CONTEXT, HelpNextFile); }
