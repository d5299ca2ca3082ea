/*
 * Edits a picture library by gathering paths from a folder browser into an ordered list, which is
 * written to the settings only on OK. The folder side shows `directory` through fillLists, and the
 * library side keeps `selected` and its list box in the same order, so a row index serves both. A
 * reorder takes two steps: the button records a row in moveFrom, and the next choice in the
 * library list gives the destination. Selecting in one file list clears the other, which tells
 * preview which of them is meant.
 */
#include "dialogs/LibraryDialog.h"

#include "decode/PictureKind.h"
#include "dialogs/FileErrorBox.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/FileTest.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Application.h"
#include "resources/Dialog2.h"
#include "resources/HelpContexts.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "settings/TextFunctions.h"
#include "windows/PreviewWindow.h"

namespace {

using Control = LibraryDialogControl;
constexpr const char* kClickOnDestination = "*** CLICK ON DESTINATION ***";
// A cleared prompt keeps its width of blanks.
const std::string kNoMessage(28, ' ');

}  // namespace

TLibraryDialog::TLibraryDialog(TWindowsObject* parent, ShowMedia& media, std::optional<LibraryName> editedLibrary,
                               SIZE& previewSize)
    : TDialogOf(parent, Dialog2.name, HelpLibraryEditor),
      previewSize(previewSize),
      media(media),
      library(std::move(editedLibrary)),
      isNew(!library),
      nameEdit(new TEdit(this, Control::LibraryName, 30)),
      pathText(new TControl(this, Control::PathText)),
      dirList(new TListBox(this, Control::DirectoryList)),
      fileList(new TListBox(this, Control::FileList)),
      selectedList(new TListBox(this, Control::SelectedList)),
      driveList(new TListBox(this, Control::DriveList)),
      duplicatesCheck(new TCheckBox(this, Control::AllowDuplicates)),
      messageText(new TControl(this, Control::MoveMessage)),
      addFileButton(new TButton(this, Control::AddFile)),
      removeButton(new TButton(this, Control::Remove)),
      reorderButton(new TButton(this, Control::Reorder)),
      previewButton(new TButton(this, Control::Preview)) {}

// Buttons act at once, whereas the drive and directory lists act only on a double-click, so
// selecting a row there does not yet change folder.
void TLibraryDialog::onCommand(LibraryDialogControl control, Notice notice) {
  const bool doubleClicked = notice == Notice::DoubleClicked;
  switch (control) {
    case Control::AddFile: addFile(); break;
    case Control::AddAll: addAll(); break;
    case Control::ClearAll: clearAll(); break;
    case Control::Remove: remove(); break;
    case Control::Reorder: reorder(); break;
    case Control::Preview: preview(); break;
    case Control::DriveList:
      if (doubleClicked) changeDrive();
      break;
    case Control::DirectoryList:
      if (doubleClicked) changeDirectory();
      break;
    case Control::FileList: fileListNotification(notice); break;
    case Control::SelectedList: selectedListNotification(notice); break;
    default: break;
  }
}

// Each preview window was given the address of its slot, so the open ones are closed while the
// slots still exist. The parent, minimized in SetupWindow, is restored however the dialog ended.
TLibraryDialog::~TLibraryDialog() {
  for (TWindow*& slot : previewSlots)
    if (slot) slot->CloseWindow();
  StopPreviewSounds(media);
  if (Parent) Parent->ShowWindow(SW_RESTORE);
}

void TLibraryDialog::GetWindowClass(WNDCLASS& windowClass) {
  TDialogWithHelp::GetWindowClass(windowClass);
  windowClass.icon = "ICON_1";
}

void TLibraryDialog::SetupWindow() {
  TDialogWithHelp::SetupWindow();
  directory = StartingFolder(ReadSettingText({Setting::SetupCurrentDirectory, SettingReader::LibraryEditor}));
  nameEdit->SetText(library ? library->name : std::string());
  fillLists();
  places = StartingPlaces();
  for (const Place& place : places) driveList->AddString(PlaceRow(place));
  if (library)
    for (const std::string& path : ReadLibraryEntries(library->key)) {
      // A hand-edited file may hold one the settings cannot keep: saving drops it.
      if (!IsStorablePath(path)) continue;
      // Duplicates are let in here whatever the check box will say, so that a library stored with
      // repeated paths opens complete and is not shortened by the next save.
      selected.Add(path, true);
      selectedList->AddString(path);
    }
  if (ReadSettingFlag({Setting::SetupAllowDuplicates, SettingReader::LibraryEditor})) duplicatesCheck->Check();
  previewSlots.fill(nullptr);
  if (Parent) Parent->ShowWindow(SW_MINIMIZE);
  // No row is selected yet, so the buttons that need one start disabled; the selection handlers
  // enable them.
  for (TButton* button : {previewButton, addFileButton, removeButton, reorderButton}) button->EnableWindow(false);
}

// Reads the folder once and fills both lists from that copy. Later row indexes are looked up in
// `folder`, not on disk, so they keep their meaning even if the folder changes meanwhile.
void TLibraryDialog::fillLists() {
  pathText->SetText(directory);
  folder = ListFolder(directory);
  dirList->ClearList();
  fileList->ClearList();
  for (const std::string& row : folder.directories) dirList->AddString(row);
  for (const std::string& name : folder.files) fileList->AddString(name);
}

// Gives nothing when no file row is selected, which addFile and preview both use as their test.
std::optional<std::string> TLibraryDialog::selectedFilePath() const {
  const int row = fileList->GetSelIndex();
  if (row < 0 || row >= int(folder.files.size())) return std::nullopt;
  return PathInFolder(directory, folder.files[row]);
}

void TLibraryDialog::addFile() {
  const std::optional<std::string> path = selectedFilePath();
  // Add decides whether the path is taken, and a refused duplicate gets no row, so the list box
  // and `selected` stay the same length.
  if (!path || !selected.Add(*path, duplicatesCheck->GetCheck() == BF_CHECKED)) return;
  selectedList->AddString(*path);
  selectedList->SetSelIndex(selected.Count() - 1);
  selectedList->SetSelIndex(-1);
}

void TLibraryDialog::addAll() {
  const bool allowDuplicates = duplicatesCheck->GetCheck() == BF_CHECKED;
  for (const std::string& name : folder.files) {
    const std::string path = PathInFolder(directory, name);
    if (selected.Add(path, allowDuplicates)) selectedList->AddString(path);
  }
  // The selection passes from the file list to the last library row, and the buttons below are set
  // to match, as showSelection does for a click.
  selectedList->SetSelIndex(selected.Count() - 1);
  fileList->SetSelIndex(-1);
  previewButton->EnableWindow(true);
  addFileButton->EnableWindow(false);
  removeButton->EnableWindow(true);
  reorderButton->EnableWindow(true);
}

// A waiting move is cancelled too, since its recorded row no longer exists.
void TLibraryDialog::clearAll() {
  selected.Clear();
  selectedList->ClearList();
  cancelMove();
}

void TLibraryDialog::enablePreviewForFileSelection() {
  previewButton->EnableWindow(fileList->GetSelIndex() >= 0);
  removeButton->EnableWindow(false);
  reorderButton->EnableWindow(false);
}

void TLibraryDialog::remove() {
  if (const int row = selectedList->GetSelIndex(); row >= 0) {
    // Removing a row shifts those after it, so a move recorded earlier could now name another
    // path; it is cancelled.
    selected.Remove(row);
    selectedList->DeleteString(row);
    cancelMove();
    enablePreviewForFileSelection();
  }
  selectedList->SetSelIndex(-1);
}

// The button works as a toggle: the first press records the selected row and shows the prompt, and
// a second press before a destination is chosen gives the move up.
void TLibraryDialog::reorder() {
  if (moveFrom >= 0) {
    cancelMove();
    return;
  }
  const int row = selectedList->GetSelIndex();
  if (row < 0) return;
  moveFrom = row;
  // The text is kept because finishMove deletes the row before inserting it again.
  movedText = selected.Paths()[row];
  messageText->SetText(kClickOnDestination);
}

// The destination is the index the path ends up at, counted after its old row is gone. With A, B,
// C, D, moving row 0 to 2 deletes A, leaving B, C, D, and inserts it at 2, giving B, C, A, D.
// Without a destination or a waiting move nothing changes.
void TLibraryDialog::finishMove(int destination) {
  if (destination < 0 || moveFrom < 0) return;
  selected.Move(moveFrom, destination);
  selectedList->DeleteString(moveFrom);
  selectedList->InsertString(movedText, destination);
  moveFrom = -1;
  selectedList->SetSelIndex(-1);
  messageText->SetText(kNoMessage);
}

// Every way a waiting move ends without moving takes its prompt away with it.
void TLibraryDialog::cancelMove() {
  moveFrom = -1;
  messageText->SetText(kNoMessage);
}

// At most one of the two lists keeps a selection. This matters to preview, which asks the file
// list first and would otherwise show a file when a library row was clicked.
void TLibraryDialog::showSelection(bool fileSelected) {
  (fileSelected ? selectedList : fileList)->SetSelIndex(-1);
  previewButton->EnableWindow(true);
  addFileButton->EnableWindow(fileSelected);
  removeButton->EnableWindow(!fileSelected);
  reorderButton->EnableWindow(!fileSelected);
}

void TLibraryDialog::fileListNotification(Notice notice) {
  switch (notice) {
    case Notice::SelectionChanged: showSelection(true); break;
    case Notice::DoubleClicked: addFile(); break;
    default: break;
  }
}

void TLibraryDialog::selectedListNotification(Notice notice) {
  switch (notice) {
    case Notice::SelectionChanged:
      showSelection(false);
      // Only now is the clicked row taken as the destination of a waiting move; with none waiting,
      // the click is a plain selection.
      if (moveFrom >= 0) finishMove(selectedList->GetSelIndex());
      break;
    case Notice::DoubleClicked:
      // Without a waiting move a double-click removes the row; with one, the row is its
      // destination and nothing is removed.
      if (moveFrom < 0) {
        remove();
      } else {
        finishMove(selectedList->GetSelIndex());
        enablePreviewForFileSelection();
      }
      break;
    case Notice::SelectionCancelled:
      cancelMove();
      selectedList->SetSelIndex(-1);
      break;
    default: break;
  }
}

void TLibraryDialog::preview() {
  std::string path;
  if (const std::optional<std::string> file = selectedFilePath()) {
    path = *file;
  } else {
    const int row = selectedList->GetSelIndex();
    if (row < 0) return;
    path = selected.Paths()[row];
  }
  // Library entries may name files that have since gone, so this is tested before a sound is
  // played or a slot is used.
  if (TestFileOpen(path) == FileOpenResult::Missing) {
    MessageBox(
        "File " + path + " does not exist.\n\n You must either make the file available or remove it from the library.",
        "LUMAVIST FILE ERROR", MB_SYSTEMMODAL | MB_ICONHAND);
    return;
  }
  // Sounds are played without a window and so take no preview slot.
  if (const EntryEnding* ending = FindEntryEnding(path); ending && ending->kind == PictureKind::Sound) {
    PlayPreviewSound(path);
    return;
  }
  // The first empty slot takes the new window, which also receives the slot's address. Reaching
  // the end of the loop means that every slot is occupied, and the message below is shown.
  for (TWindow*& slot : previewSlots) {
    if (slot) continue;
    slot = static_cast<TWindow*>(
        GetApplication()->MakeWindow(new TPreviewWindow(nullptr, media, path, path, &slot, previewSize)));
    return;
  }
  MessageBox("You have too many preview windows open.\nClose an existing window to view this file.", "Preview", MB_OK);
}

void TLibraryDialog::changeDirectory() {
  const int row = dirList->GetSelIndex();
  if (row < 0 || row >= int(folder.directories.size())) return;
  // The new directory is worked out from the row text, brackets included, before fillLists
  // replaces the rows.
  directory = EnterFolderRow(directory, folder.directories[row]);
  fillLists();
}

void TLibraryDialog::changeDrive() {
  const int row = driveList->GetSelIndex();
  if (row < 0 || row >= int(places.size())) return;
  directory = places[row].path;
  fillLists();
}

void TLibraryDialog::Ok() {
  const std::string name = nameEdit->GetText(49);
  // Trimming serves only the blank test; the name is stored as typed, with any blanks around it.
  std::string trimmed = name;
  trimSpaces(trimmed);
  if (trimmed.empty()) {
    MessageBox("Library Name cannot be left blank", "Field error", MB_OK);
    return;
  }
  std::string key = library ? library->key : std::string();
  const bool allowDuplicates = duplicatesCheck->GetCheck() == BF_CHECKED;
  // The folder, the library and the duplicates flag are all changed in one edit of the settings
  // document, and the callback returns false at the first change that fails.
  const bool written = EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    // A folder the settings cannot keep (one of the places, say) is not remembered.
    if (IsStorablePath(directory) && !WriteSetting(document, Setting::SetupCurrentDirectory, directory)) return false;
    if (isNew)
      key = CreateLibrary(document, name, selected.Paths());
    else if (!ReplaceLibrary(document, key, name, selected.Paths()))
      return false;
    return !key.empty() && WriteSetting(document, Setting::SetupAllowDuplicates, allowDuplicates ? "1" : "0");
  });
  if (!written) {
    ShowSettingsFileError("The library was not saved.");
    return;
  }
  // Set only after a successful save and before closing, since the caller reads it once the dialog
  // returns IDOK.
  result = {key, name};
  CloseWindow(IDOK);
}
