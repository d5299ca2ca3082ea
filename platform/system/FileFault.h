#pragma once

#include <filesystem>

// A file the program could not write or delete, for the box that names it.
struct FileFault {
  enum class Action { Write, Delete };
  Action action;
  std::filesystem::path path;
};
