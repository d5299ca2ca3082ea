#pragma once

#include <string>
#include <vector>

// One reading of a directory, in the order the file system gives: the names of its
// subdirectories and of its files (links count as what they point to), spelled exactly as the
// file system spells them. Hidden entries (names beginning with a dot) are left out, as file
// managers leave them out; so are devices, pipes and sockets. A directory that cannot be read
// gives nothing.
struct DirectoryContents {
  std::vector<std::string> subdirectories;
  std::vector<std::string> files;
};

DirectoryContents ReadDirectory(const std::string& directory);

// Whether the path names a directory that exists (following links).
bool IsDirectory(const std::string& path);
