#pragma once

#include <string>
#include <vector>

// The entries of a show of files and folders given on the command line, in order, as
// absolute paths: a file as
// it is, when its ending is one a library entry may have; a folder's pictures in natural name
// order, hidden names left out; with `recursive`, then each folder inside it the same way (a
// link to a folder is not followed, so no folder is read twice round a loop). Files of other
// endings, and entries that are not regular files, are passed over. So are, but counted, the
// ones whose paths the settings could not keep (settings/PictureLibraries IsStorablePath).
struct ShowEntries {
  std::vector<std::string> paths;
  int leftOut = 0;
};
ShowEntries CollectShowEntries(const std::vector<std::string>& paths, bool recursive);

// The window's caption for such a show: the name of the one path given, or of the first and
// how many more.
std::string ShowCaption(const std::vector<std::string>& paths);
