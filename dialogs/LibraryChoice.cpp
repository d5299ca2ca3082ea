/*
 * Keeps a combo box of library names in step with a list of their keys, so that a selected row can
 * be turned into the library it stands for. Fill loads both, Select and SelectedKey translate
 * between key and row, and the New, Edit and Delete actions change both at the same position. A
 * change to one without the other would make later rows point at the wrong library.
 */
#include "dialogs/LibraryChoice.h"

#include "dialogs/FileErrorBox.h"
#include "dialogs/LibraryDialog.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "settings/PictureLibraries.h"
#include "settings/TextFunctions.h"

namespace {

// The combo box's text as its dialogs read it: at most the shown name of a library.
constexpr int kTypedChars = 49;
constexpr int kNameChars = 40;

}  // namespace

LibraryChoice::LibraryChoice(TWindowsObject* dialog, ShowMedia& media, ControlId comboId, SIZE& previewSize)
    : combo(new TComboBox(dialog, comboId, kNameChars)), dialog_(dialog), media_(media), previewSize_(previewSize) {}

// Appends to what is already there, so a second call would list each library twice.
void LibraryChoice::Fill() {
  for (const LibraryName& library : ListLibraries()) {
    keys_.push_back(library.key);
    combo->AddString(library.name);
  }
}

void LibraryChoice::Select(const std::string& key) {
  int row = 0;
  while (row < int(keys_.size()) && keys_[row] != key) ++row;
  // With keys a, b, c, the key "c" selects row 2 and an unknown key row 0; with no keys at all, -1
  // clears the selection.
  combo->SetSelIndex(row < int(keys_.size()) ? row : (keys_.empty() ? -1 : 0));
}

// Returns -1 for any index without a key, so callers need only test the sign before indexing
// keys_.
int LibraryChoice::selectedRow() const {
  const int row = combo->GetSelIndex();
  return row >= 0 && row < int(keys_.size()) ? row : -1;
}

std::optional<std::string> LibraryChoice::SelectedKey() const {
  const int row = selectedRow();
  if (row < 0) return std::nullopt;
  return keys_[row];
}

std::string LibraryChoice::TypedName() const {
  std::string typed = combo->GetText(kTypedChars);
  trimSpaces(typed);
  return typed;
}

void LibraryChoice::NewLibrary() {
  TLibraryDialog editor(dialog_, media_, std::nullopt, previewSize_);
  if (GetApplication()->ExecDialog(editor) != IDOK || editor.Result().name.empty()) return;
  keys_.push_back(editor.Result().key);
  combo->SetSelIndex(combo->AddString(editor.Result().name));
}

void LibraryChoice::EditSelected() {
  const int row = selectedRow();
  if (TypedName().empty() || row < 0) {
    MessageBox("No libraries exist to edit !", "Field error", MB_OK);
    return;
  }
  const std::string name = combo->GetString(row);
  TLibraryDialog editor(dialog_, media_, LibraryName{keys_[row], name}, previewSize_);
  // The key stays the same through an edit, so only a changed name needs the row replaced.
  if (GetApplication()->ExecDialog(editor) != IDOK || editor.Result().name == name) return;
  combo->DeleteString(row);
  // Goes back in at the index just freed, which keeps it beside its key.
  combo->InsertString(editor.Result().name, row);
  combo->SetSelIndex(row);
}

void LibraryChoice::DeleteSelected() {
  if (TypedName().empty()) {
    MessageBox("No libraries exist to delete !", "Field error", MB_OK);
    return;
  }
  if (MessageBox("Are you sure you want to DELETE this library ?", "Confirm Delete", MB_YESNO) != IDYES) return;
  const int row = selectedRow();
  if (row < 0) return;
  // The row stays while the library does.
  if (!DeleteLibrary(keys_[row])) {
    ShowSettingsFileError("The library was not deleted.");
    return;
  }
  keys_.erase(keys_.begin() + row);
  combo->DeleteString(row);
  combo->SetSelIndex(0);
}
