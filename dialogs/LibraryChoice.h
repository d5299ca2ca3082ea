#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Events.h"

class TComboBox;
class TWindowsObject;
struct ShowMedia;

// The picture-library list of the main and setup dialogs: a combo box with one row per library
// of section Libraries, and the key of each row beside it in row order. Rows are found by key,
// since two libraries may share a name, or one name begin another.
class LibraryChoice {
 public:
  // Makes the combo box object of that control id on the dialog, which owns it. The library
  // editor plays its sounds on `media`; its previews open at `previewSize` and keep it up to date.
  LibraryChoice(TWindowsObject* dialog, ShowMedia& media, ControlId comboId, SIZE& previewSize);

  // One row per library, in the order of section Libraries.
  void Fill();
  // The row of that key, or the first row when no row has it.
  void Select(const std::string& key);
  // The combo box's text, blanks trimmed: empty when there is no library to choose.
  std::string TypedName() const;
  // The key of the selected row, or nothing when none is selected.
  std::optional<std::string> SelectedKey() const;
  // The New button: the library editor makes a library, whose row is added and selected.
  void NewLibrary();
  // The Edit button: the library editor edits the selected library, whose row takes its new
  // name; "No libraries exist to edit !" when there is none.
  void EditSelected();
  // The Delete button: asks, then deletes the selected library from the settings and its row;
  // "No libraries exist to delete !" when there is none; the file error box, and the row kept,
  // when the settings file cannot be written.
  void DeleteSelected();

  TComboBox* combo;

 private:
  int selectedRow() const;

  TWindowsObject* dialog_;
  ShowMedia& media_;
  SIZE& previewSize_;
  std::vector<std::string> keys_;
};
