#include "platform/profile/ProfileFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/system/Directories.h"

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and says whether the close succeeded, since a late write error shows up here.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

enum class ReadOutcome { Read, Missing, Failed };

ReadOutcome readWholeFile(const std::filesystem::path& path, std::string& text) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxProfileFileSize)
    return ReadOutcome::Failed;
  text.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return ReadOutcome::Failed;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMaxProfileFileSize) return ReadOutcome::Failed;
  }
  return ReadOutcome::Read;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// A linked settings file (a dotfiles checkout, say) is replaced where it really lives, so the
// link survives the rename.
std::filesystem::path replacementTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    const auto target = std::filesystem::canonical(path, error);
    if (!error) return target;
  }
  return path;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
  return path.parent_path() / (path.filename().string() + suffix);
}

class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::filesystem::path& lockPath)
      : file_(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (!file_.valid()) return;
    int result;
    do result = ::flock(file_.get(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    held_ = result == 0;
  }
  bool held() const { return held_; }

 private:
  FileDescriptor file_;
  bool held_ = false;
};

bool replaceFile(const std::filesystem::path& path, const std::string& text, bool existed) {
  struct stat info {};
  const mode_t mode = existed && ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0666;
  const std::filesystem::path temporary = withSuffix(path, ".tmp");
  // A writer killed earlier may have left its copy; under the lock nobody else is using it.
  ::unlink(temporary.c_str());
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
  if (!file.valid()) return false;
  const bool written = writeAll(file.get(), text) && (!existed || ::fchmod(file.get(), mode) == 0) &&
                       ::fdatasync(file.get()) == 0;
  if (!file.close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::optional<ProfileDocument> LoadProfileDocument(const std::filesystem::path& path) {
  std::string text;
  switch (readWholeFile(path, text)) {
    case ReadOutcome::Read: return ProfileDocument::Parse(text);
    case ReadOutcome::Missing: return ProfileDocument();
    case ReadOutcome::Failed: break;
  }
  return std::nullopt;
}

bool EditProfileDocument(const std::filesystem::path& path, const std::function<bool(ProfileDocument&)>& edit) {
  const std::filesystem::path target = replacementTarget(path);
  if (target.has_parent_path() && !EnsureDirectory(target.parent_path())) return false;
  const ExclusiveLock lock(withSuffix(target, ".lock"));
  if (!lock.held()) return false;

  std::string text;
  const ReadOutcome outcome = readWholeFile(target, text);
  if (outcome == ReadOutcome::Failed) return false;
  ProfileDocument document = outcome == ReadOutcome::Read ? ProfileDocument::Parse(text) : ProfileDocument();
  if (!edit(document)) return false;
  if (!document.Changed()) return true;
  return replaceFile(target, document.Text(), outcome == ReadOutcome::Read);
}
