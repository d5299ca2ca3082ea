#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/system/HeapBytes.h"

// A whole file in memory, for the format libraries that decode from a buffer.
struct FileContents {
  HeapBytes bytes;
  std::size_t size = 0;
};

// The whole file, or nothing when it cannot be opened or read, memory is short or it holds
// more than PackedDib::MaxSize bytes (no picture the program shows comes from such a file).
std::optional<FileContents> ReadFileContents(const std::string& name);
