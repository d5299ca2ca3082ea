#include "platform/system/FileTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenEntryDescriptor(const std::string& path, FileOpenResult& result) {
  if (!CanNameAFile(path)) {
    result = FileOpenResult::Missing;
    return -1;
  }
  // Without O_NONBLOCK a FIFO that no one writes, or a device, would hold the open itself.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A socket refuses the open itself (ENXIO); it is no file all the same.
    const bool gone = errno == ENOENT || errno == ENOTDIR;
    struct stat info {};
    const bool notAFile = !gone && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
    result = gone || notAFile ? FileOpenResult::Missing : FileOpenResult::Inaccessible;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result = FileOpenResult::Missing;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  result = FileOpenResult::Opened;
  return fd;
}

FileOpenResult TestFileOpen(const std::string& path) {
  FileOpenResult result = FileOpenResult::Missing;
  if (const int fd = OpenEntryDescriptor(path, result); fd >= 0) ::close(fd);
  return result;
}
