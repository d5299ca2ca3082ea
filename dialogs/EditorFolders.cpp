/*
 * Turns a folder into bracketed list rows and a chosen row back into a path. StartingFolder yields
 * the first directory, ListFolder its rows, and EnterFolderRow the next directory to list. They
 * share the rule that a directory has no trailing slash, which going up a level relies on.
 */
#include "dialogs/EditorFolders.h"

#include <algorithm>
#include <filesystem>

#include "decode/PictureKind.h"
#include "platform/system/DirectoryListing.h"
#include "platform/system/NaturalOrder.h"
#include "platform/system/Places.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"

namespace {

// The size test keeps the root: "/a//" becomes "/a", but "/" stays.
std::string withoutTrailingSlash(std::string directory) {
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

}  // namespace

FolderRows ListFolder(const std::string& directory) {
  FolderRows rows;
  if (!IsDirectory(directory)) return rows;
  // One that exists but cannot be read still leads up.
  DirectoryContents contents = ReadDirectory(directory);
  std::sort(contents.subdirectories.begin(), contents.subdirectories.end(), NaturallyBefore);
  // Added after the sort, so that it stays first whatever the subdirectories are called.
  if (directory != "/") rows.directories.push_back("[..]");
  // Nothing in a folder whose path the settings cannot keep could be stored.
  for (const std::string& name : contents.subdirectories)
    if (IsStorablePath(PathInFolder(directory, name))) rows.directories.push_back("[" + name + "]");
  std::erase_if(contents.files, [&](const std::string& name) {
    return !IsLibraryEntryName(name) || !IsStorablePath(PathInFolder(directory, name));
  });
  std::sort(contents.files.begin(), contents.files.end(), NaturallyBefore);
  rows.files = std::move(contents.files);
  return rows;
}

std::string EnterFolderRow(const std::string& directory, const std::string& row) {
  if (row.size() < 3 || row.front() != '[' || row.back() != ']') return directory;
  const std::string name = row.substr(1, row.size() - 2);
  if (name == "..") {
    // Going up cuts at the last slash: "/a/b" gives "/a", while "/a" and "/" both give "/".
    const std::size_t slash = directory.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : directory.substr(0, slash);
  }
  return PathInFolder(directory, name);
}

std::string PathInFolder(const std::string& directory, const std::string& name) {
  return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

std::string PlaceRow(const Place& place) { return "[-" + place.label + "-]"; }

std::string StartingFolder(const std::string& stored) {
  // Normalising removes dot parts, so "/a/b/.." opens as "/a" and going up from there leads to
  // "/", not back to "/a/b".
  if (!stored.empty() && stored.front() == '/' && IsStorablePath(stored) && IsDirectory(stored))
    return withoutTrailingSlash(std::filesystem::path(stored).lexically_normal().string());
  return withoutTrailingSlash(DefaultPictureDirectory());
}
