#pragma once

#include <string>

#include "dialogs/DialogWithHelp.h"
#include "dialogs/LibraryChoice.h"
#include "dialogs/PicturesChoice.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog1.h"

// The screen saver's setup dialog, the main window of the setup run mode: the display settings of
// section Setup and the library the screen saver shows. OK saves them and closes, Cancel closes;
// either ends the program.
class TSetupDialog : public TDialogOf<SetupDialogControl, TDialogWithHelp> {
 public:
  // The library editor plays on `media`; its previews open at `previewSize` and keep it up to
  // date.
  TSetupDialog(TWindowsObject* parent, ShowMedia& media, const std::string& resourceName, SIZE& previewSize);

  std::string GetClassName() override { return "SetupDialog"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  // Saves the settings and closes; after the "Field error" box for an interval that is not a
  // number, the dialog stays open and nothing is written.
  void Ok() override;

 private:
  void onCommand(SetupDialogControl control, Notice notice) override;

  std::string libraryAtSetup;
  TCheckBox* fitCheck;
  TCheckBox* wallpaperCheck;
  TEdit* intervalEdit;
  LibraryChoice libraries;
  PicturesChoice pictures;
  TCheckBox* soundCheck;
  TCheckBox* namesCheck;
};
