#include "platform/system/FileTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

FileOpenResult TestFileOpen(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return FileOpenResult::Opened;
  }
  return errno == ENOENT || errno == ENOTDIR ? FileOpenResult::Missing : FileOpenResult::Inaccessible;
}
