#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "resources/Dialog6.h"

// Lists the paths of a library's entries, in library order, and gives back the 0-based
// position of the chosen one (-1: none). Cancel leaves the caller's value as it was preset.
class TNextFileDialog : public TDialogOf<NextFileDialogControl> {
 public:
  TNextFileDialog(TWindowsObject* parent, const std::string& resourceName, std::string section, int* selection);
  // Lists `paths`, the entries of a library that is not stored.
  TNextFileDialog(TWindowsObject* parent, const std::string& resourceName, std::vector<std::string> paths,
                  int* selection);

  void SetupWindow() override;
  void Ok() override;
  void Help() override;

 private:
  void onCommand(NextFileDialogControl control, Notice notice) override;

  std::vector<std::string> keyList;
  std::string section;
  std::optional<std::vector<std::string>> givenPaths;
  int* selection;
  TListBox* listBox;
};
