/*
 * Expands the given paths into one flat list of entries. CollectShowEntries makes each path
 * absolute and normal, then sends a folder to collectFolder, which lists it through readFolder and
 * may recurse, or takes a file directly. Both routes end in add, which stores the entry or counts
 * it as left out. ShowCaption works on the given paths alone.
 */
#include "app/ShowEntries.h"

#include <algorithm>
#include <filesystem>

#include "decode/PictureKind.h"
#include "platform/system/NaturalOrder.h"
#include "settings/PictureLibraries.h"

namespace fs = std::filesystem;

namespace {

struct FolderContents {
  std::vector<fs::path> pictures;
  std::vector<fs::path> folders;
};

bool naturallyBefore(const fs::path& a, const fs::path& b) {
  return NaturallyBefore(a.filename().string(), b.filename().string());
}

FolderContents readFolder(const fs::path& folder) {
  FolderContents contents;
  std::error_code error;
  // A folder that cannot be opened gives an empty listing, and an error midway ends the loop with
  // what was read so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (path.filename().string().starts_with('.')) continue;
    // A separate code keeps a failed query on one entry from ending the loop, which watches the
    // other one.
    std::error_code status;
    // is_directory follows links, so a link to a folder is dropped here, while a link to a picture
    // file goes on and is kept.
    if (it->is_symlink(status) && it->is_directory(status)) continue;
    if (it->is_directory(status))
      contents.folders.push_back(path);
    else if (it->is_regular_file(status) && PictureKindOf(path.string()) != PictureKind::Sound)
      contents.pictures.push_back(path);
  }
  std::sort(contents.pictures.begin(), contents.pictures.end(), naturallyBefore);
  std::sort(contents.folders.begin(), contents.folders.end(), naturallyBefore);
  return contents;
}

void add(const fs::path& entry, ShowEntries& entries) {
  if (IsStorablePath(entry.string()))
    entries.paths.push_back(entry.string());
  else
    ++entries.leftOut;
}

void collectFolder(const fs::path& folder, bool recursive, ShowEntries& entries) {
  const FolderContents contents = readFolder(folder);
  for (const fs::path& picture : contents.pictures) add(picture, entries);
  if (recursive)
    for (const fs::path& inner : contents.folders) collectFolder(inner, true, entries);
}

}  // namespace

ShowEntries CollectShowEntries(const std::vector<std::string>& paths, bool recursive) {
  ShowEntries entries;
  // Paths keep the order given, and one given twice is collected twice.
  for (const std::string& given : paths) {
    std::error_code error;
    const fs::path path = fs::absolute(given, error).lexically_normal();
    if (fs::is_directory(path, error))
      collectFolder(path, recursive, entries);
    else if (fs::is_regular_file(path, error) && IsLibraryEntryName(given))
      add(path, entries);
  }
  return entries;
}

std::string ShowCaption(const std::vector<std::string>& paths) {
  if (paths.empty()) return {};
  std::string name = fs::path(paths.front()).lexically_normal().filename().string();
  // A trailing slash leaves no file name, so "photos/" takes its name from the parent path; "/"
  // has none there either and is used as given.
  if (name.empty()) name = fs::path(paths.front()).lexically_normal().parent_path().filename().string();
  if (name.empty()) name = paths.front();
  if (paths.size() > 1) name += " and " + std::to_string(paths.size() - 1) + " more";
  return name;
}
