#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogWithHelp.h"
#include "dialogs/EditorFolders.h"
#include "dialogs/SelectedFiles.h"
#include "media/Sounds.h"
#include "platform/system/Places.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog2.h"
#include "settings/PictureLibraries.h"

class TWindow;

// The editor of one picture library, run modally by the main and setup dialogs: the user names
// the library, walks places and directories, picks picture and sound files into an ordered list,
// reorders and removes them, previews any of them, and OK writes the library to lumavist.ini in
// one step. The parent is minimized while the editor runs; the previews it opened close with it.
//
//   TLibraryDialog editor(this, media, std::nullopt, previewSize);  // or the row's {key, name}
//   if (editor.Execute() == IDOK) use(editor.Result());  // the name as typed, and the key
class TLibraryDialog : public TDialogOf<LibraryDialogControl, TDialogWithHelp> {
 public:
  static constexpr int kPreviewSlots = 10;

  // `library`: the key and name of the library to edit; none for a new library. Sounds play on
  // the run's wave channel and music stream, with wave flags of the editor's own. Its previews open at
  // `previewSize` and keep it up to date.
  TLibraryDialog(TWindowsObject* parent, ShowMedia& media, std::optional<LibraryName> library, SIZE& previewSize);
  ~TLibraryDialog() override;

  std::string GetClassName() override { return "LibraryDialog"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  // Writes the library; a blank name keeps the editor open after its box.
  void Ok() override;

  // After OK, the library as written: its name as typed and its key, the one chosen for a new
  // library. Both empty when the editor was cancelled.
  const LibraryName& Result() const { return result; }

  // Plays a sound entry being viewed: a wave cuts off the one that plays, anything else replaces
  // the music. Empties `name` once the sound has started.
  void PlayPreviewSound(std::string& name) { ::PlayPreviewSound(media, name, previewWaves); }

 private:
  void fillLists();
  std::optional<std::string> selectedFilePath() const;
  void addFile();
  void addAll();
  void clearAll();
  void remove();
  void reorder();
  void finishMove(int destination);
  void cancelMove();
  void preview();
  void changeDirectory();
  void changeDrive();
  void enablePreviewForFileSelection();
  void showSelection(bool fileSelected);

  void onCommand(LibraryDialogControl control, Notice notice) override;
  void fileListNotification(Notice notice);
  void selectedListNotification(Notice notice);

  SIZE& previewSize;
  std::array<TWindow*, kPreviewSlots> previewSlots{};
  ShowMedia& media;
  WaveFlags previewWaves;
  std::string directory;
  std::optional<LibraryName> library;
  bool isNew;
  int moveFrom = -1;
  std::string movedText;
  FolderRows folder;
  std::vector<Place> places;
  SelectedFiles selected;
  LibraryName result;

  TEdit* nameEdit;
  TControl* pathText;
  TListBox* dirList;
  TListBox* fileList;
  TListBox* selectedList;
  TListBox* driveList;
  TCheckBox* duplicatesCheck;
  TControl* messageText;
  TButton* addFileButton;
  TButton* removeButton;
  TButton* reorderButton;
  TButton* previewButton;
};
