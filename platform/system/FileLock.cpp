#include "platform/system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

FileLock::FileLock(const std::filesystem::path& path, Wait wait)
    // A link planted in the lock's place must not make the program create or open a file elsewhere.
    : file_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
  if (!file_.valid()) return;
  const int operation = wait == Wait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result;
  do result = ::flock(file_.get(), operation);
  while (result != 0 && errno == EINTR);
  if (result == 0)
    state_ = State::Held;
  else if (errno == EWOULDBLOCK)
    state_ = State::Busy;
}
