#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogWithHelp.h"
#include "dialogs/LibraryChoice.h"
#include "dialogs/PicturesChoice.h"
#include "platform/system/FileFault.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog5.h"
#include "windows/DisplayWindowTable.h"

class InstallRecord;
class TWindow;

// The application's main window in the normal run mode: the display settings of section
// MainSetup, the picture libraries, and Start, which opens a slide window in the first free
// slot of the display-window table. Destroying the dialog closes every slide window it opened.
class TMainDialog : public TDialogOf<MainDialogControl, TDialogWithHelp> {
 public:
  // The slide windows it opens take a slot of `shows`' table; they and the library editor play
  // on the run's `media`.
  TMainDialog(TWindowsObject* parent, ShowMedia& media, const std::string& resourceName, ShowWindows& shows);
  ~TMainDialog() override;

  std::string GetClassName() override { return "MainDialog"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;

  enum class SaveOutcome { Written, IntervalRefused, FileNotWritten };
  // Writes the dialog's settings. IntervalRefused (after the "Field error" box) when the interval
  // is not a number, and then nothing is written; FileNotWritten (after the file error box) when
  // lumavist.ini cannot take them, and the file keeps what it held.
  SaveOutcome saveSettings();
  // The first empty slot of the display-window table, or null when all are taken.
  TWindow** findFreeDisplaySlot();
  // The installation's file work (ScreenSaverInstallation.cpp). Each says whether it succeeded;
  // a copy is complete or not made, and deleting a file that is not there succeeds.
  bool copyFile(const std::string& destinationName, const std::string& sourceName,
                const std::string& destinationDirectory, const std::string& sourceDirectory);
  bool deleteFile(const std::string& name, const std::string& directory);
  // Whether the named file is in the data directory or one of the system directories.
  bool isInstalled(const std::string& name);

 private:
  void onCommand(MainDialogControl control, Notice notice) override;
  void start();
  void exit();
  void installOrRemove();
  // Both return the file they could not write or delete, having left the home as it was (a
  // failed removal as far as it got: pressing Remove again goes on from there).
  std::optional<FileFault> installSaver();
  std::optional<FileFault> removeSaver();
  std::optional<FileFault> installSaverInto(InstallRecord& record);
  void closeSlideWindows();

  ShowWindows& shows;
  std::string libraryAtSetup;
  bool installPending = true;
  ShowMedia& media;
  TCheckBox* fitCheck;
  TEdit* intervalEdit;
  LibraryChoice libraries;
  PicturesChoice pictures;
  TCheckBox* soundCheck;
  TCheckBox* namesCheck;
  TRadioButton* windowRadio;
  TRadioButton* fullScreenRadio;
  TRadioButton* automaticRadio;
  TRadioButton* manualRadio;
  TButton* installButton;
};
