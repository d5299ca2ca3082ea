#pragma once

#include <cstdio>
#include <memory>
#include <string>

// A stdio stream that closes itself.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileStream = std::unique_ptr<std::FILE, CloseFile>;

// A library entry opened for reading by OpenEntryDescriptor, so the open never waits and only a
// regular file opens; null otherwise. Every reader of entries opens them here.
FileStream OpenEntryStream(const std::string& path);

// Creates the file, or empties it, for writing.
FileStream CreateFileStream(const std::string& path);
