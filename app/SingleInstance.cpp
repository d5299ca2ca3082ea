#include "app/SingleInstance.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/Directories.h"

SingleInstance::SingleInstance(const std::filesystem::path& settingsDirectory) {
  if (!EnsureDirectory(settingsDirectory)) return;
  const std::filesystem::path path = settingsDirectory / "lumavist.instance.lock";
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) return;
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    first_ = errno != EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
    return;
  }
}

SingleInstance::~SingleInstance() {
  if (descriptor_ >= 0) ::close(descriptor_);
}
