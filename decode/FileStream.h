/*
 * Ties a stdio stream to a unique_ptr, so leaving the scope closes it.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// A stdio stream that closes itself.
struct CloseFile {
  // unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileStream = std::unique_ptr<std::FILE, CloseFile>;

inline FileStream OpenFileStream(const std::string& name, const char* mode) {
  return FileStream(std::fopen(name.c_str(), mode));
}
