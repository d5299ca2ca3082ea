#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/Settings.h"

class ProfileDocument;

// Several settings saved as one step: a dialog collects every value first, then Commit writes
// them all in one locked edit of lumavist.ini, or none of them.
//
//   SettingsSave save;
//   save.Set(Setting::SetupDisplayInterval, typedText);  // text as the user typed it, trimmed
//   save.Set(Setting::SetupAutoSize, checked);           // a flag or number, in decimal: "1", "0"
//   if (!save.Commit()) ...                              // the file is as it was before
//
// Commit is false, and the file unchanged, when a value would not read back as written (one
// holding a line break) or the file cannot be read or replaced; a dialog then tells the user
// (dialogs/FileErrorBox.h). Other processes see the old values or all the new ones, never a
// mix. Setting a key twice keeps the later value; values the file already holds change nothing,
// so saving them succeeds even when the file is read-only.
class SettingsSave {
 public:
  void Set(Setting setting, std::string_view text);
  void Set(Setting setting, unsigned number);

  // One locked edit of the settings file with every value set.
  [[nodiscard]] bool Commit() const;
  // The same writes into a document already being edited (EditPrivateProfile), for a save that
  // also changes other sections in the same step; false when one is refused.
  [[nodiscard]] bool ApplyTo(ProfileDocument& document) const;

 private:
  std::vector<std::pair<Setting, std::string>> values_;
};
