#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What an installation made in the user's home, so that removing it takes exactly that away:
// the folders it created and the files it wrote. As text, one change a line, "folder" or "file"
// and the path after a tab (a tab, line break or backslash of it escaped with a backslash), and
// for a file the user may change later the digest of the text it must still hold to go.
class InstallRecord {
 public:
  // Creates the folder and its missing parents, noting each one it creates; false when the
  // folder cannot be made.
  bool makeFolder(const std::filesystem::path& folder);
  // A file written, deleted on removal.
  void noteFile(const std::filesystem::path& file);
  // A file the user may change: deleted on removal only while it holds `text`.
  void noteFile(const std::filesystem::path& file, const std::string& text);

  // Takes the changes back, newest first: deletes the files (a missing one is gone already, a
  // changed one stays) and removes the folders left empty. Stops at a file that cannot be
  // deleted and returns it; the older changes, and the record's own file among them, then stay.
  std::optional<std::filesystem::path> takeBack() const;

  std::string Text() const;
  // The changes of a record's text; a line it does not understand is no change.
  static InstallRecord Parse(const std::string& text);

 private:
  struct Change {
    bool folder;
    std::filesystem::path path;
    std::string digest;  // empty: the file goes whatever it holds
  };
  std::vector<Change> changes_;
};
