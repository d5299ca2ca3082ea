#pragma once

#include <filesystem>

#include "platform/system/WholeFile.h"

// An exclusive advisory lock on a file (created at need), held for the life of the object. The
// system drops it when the process ends in any way, so a crashed holder never blocks the next.
class FileLock {
 public:
  enum class Wait { UntilFree, No };
  enum class State {
    Held,
    Busy,    // another process holds it (only without waiting)
    Failed,  // the file cannot be made or locked
  };

  FileLock(const std::filesystem::path& path, Wait wait);

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }

 private:
  FileDescriptor file_;
  State state_ = State::Failed;
};
