#include "app/SingleInstance.h"

#include "platform/system/Directories.h"

namespace {

// The directory is made first so that the lock file can be.
std::filesystem::path lockPath(const std::filesystem::path& settingsDirectory) {
  EnsureDirectory(settingsDirectory);
  return settingsDirectory / "lumavist.instance.lock";
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& settingsDirectory)
    : lock_(lockPath(settingsDirectory), FileLock::Wait::No) {}
