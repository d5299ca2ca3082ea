#pragma once

#include <string>
#include <vector>

struct Place;

// What the library editor's path text, directory, file and drive lists show, and the moves
// between directories. A directory is an absolute POSIX path, shown whole, without a trailing
// slash except for the root "/".

// Subdirectories and files whose paths the settings cannot keep (settings/PictureLibraries
// IsStorablePath) are left out.
struct FolderRows {
  std::vector<std::string> directories;  // "[..]" first (none at "/"), then "[name]" in natural order
  std::vector<std::string> files;        // the names of the files a library may hold, in natural order
};

// An unreadable directory gives no rows at all.
FolderRows ListFolder(const std::string& directory);

// The directory a row of the directory list leads to: "[..]" goes up one level, "[name]" into
// that subdirectory. The row's brackets are dropped; the name may itself hold brackets.
std::string EnterFolderRow(const std::string& directory, const std::string& row);

// The path of a file of the directory.
std::string PathInFolder(const std::string& directory, const std::string& name);

// A drive-list row, "[-label-]".
std::string PlaceRow(const Place& place);

// The directory the editor opens at: the stored one when it is an absolute, storable path of a
// directory that exists, otherwise the default picture directory.
std::string StartingFolder(const std::string& stored);
