#pragma once

#include <filesystem>

#include "platform/system/FileLock.h"

// One running instance per settings directory: an exclusive lock on a file beside the
// settings file, held for the life of the object. The system drops the lock when the
// process ends in any way, so a crashed instance never blocks the next start.
class SingleInstance {
 public:
  explicit SingleInstance(const std::filesystem::path& settingsDirectory);

  // False when another process holds the lock. A lock file that cannot be made at all
  // does not stop the program.
  bool isFirst() const { return lock_.state() != FileLock::State::Busy; }

 private:
  FileLock lock_;
};
