/*
 * Opens stdio streams that close themselves, for reading entries and for writing files.
 */
#include "platform/system/FileStream.h"

#include <unistd.h>

#include "platform/system/FileTest.h"

FileStream OpenEntryStream(const std::string& path) {
  FileOpenResult result = FileOpenResult::Missing;
  const int fd = OpenEntryDescriptor(path, result);
  if (fd < 0) return nullptr;
  FileStream stream(::fdopen(fd, "rb"));
  // A failed fdopen leaves the descriptor open; after success the stream owns it.
  if (!stream) ::close(fd);
  return stream;
}

FileStream CreateFileStream(const std::string& path) { return FileStream(std::fopen(path.c_str(), "wb")); }
