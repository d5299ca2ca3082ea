#pragma once

#include <string>

enum class FileOpenResult {
  Opened,
  Missing,       // the file or a directory on its path does not exist
  Inaccessible,  // there, but it cannot be opened (permissions, a link loop, an unmounted medium)
};

// Opens the file for reading and closes it again at once.
FileOpenResult TestFileOpen(const std::string& path);
