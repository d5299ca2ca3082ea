/*
 * Reads a file whole into a string, and writes one whole by filling a ".tmp" copy beside the
 * target and renaming it into place. ReplaceWholeFile and WriteWholeFile go through replaceWith,
 * the first syncing the copy to disk before the rename; CopyWholeFile fills its copy from another
 * file instead. The temporary name depends on the target alone, so two writers of one target would
 * meet in the same copy and the caller has to keep them apart.
 */
#include "platform/system/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The copy shares the target's directory because a rename cannot cross file systems: "/a/b.txt" is
// written as "/a/b.txt.tmp".
std::filesystem::path temporaryFor(const std::filesystem::path& target) {
  return target.parent_path() / (target.filename().string() + ".tmp");
}

bool writeAll(const FileDescriptor& file, FilePieces pieces) {
  for (const std::span<const std::uint8_t> piece : pieces)
    if (!WriteAll(file, piece)) return false;
  return true;
}

}  // namespace

WholeFileRead ReadWholeFile(const std::filesystem::path& path, std::string& text, std::uintmax_t maxSize) {
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the fstat test then
  // rejects it as no regular file.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.valid()) return errno == ENOENT || errno == ENOTDIR ? WholeFileRead::Missing : WholeFileRead::Failed;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > maxSize)
    return WholeFileRead::Failed;
  text.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return WholeFileRead::Failed;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    // The file may have grown since fstat, so the limit is held against what was really read.
    if (text.size() > maxSize) return WholeFileRead::Failed;
  }
  return WholeFileRead::Read;
}

std::filesystem::path ReplacementTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    // A link whose end does not exist makes canonical fail, and the path of the link itself is
    // returned.
    auto target = std::filesystem::canonical(path, error);
    if (!error) return target;
  }
  return path;
}

namespace {

// With `durable`, the new copy is on the disk before it takes the old one's place, so that not
// even a crash of the system can leave the file empty.
bool replaceWith(const std::filesystem::path& target, FilePieces pieces, bool durable) {
  struct stat info {};
  const bool existed = ::stat(target.c_str(), &info) == 0;
  // A file its owner made read-only is not replaced behind their back (a rename would).
  if (existed && (::access(target.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0)) return false;
  const mode_t mode = existed ? (info.st_mode & 07777) : 0666;
  const std::filesystem::path temporary = temporaryFor(target);
  // A writer killed earlier may have left its copy; under the caller's lock nobody else uses it.
  ::unlink(temporary.c_str());
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
  if (!file.valid()) return false;
  // The mode given to open is cut by the umask, so an existing file's bits are set again here; a
  // new file keeps what the umask leaves of 0666.
  const bool written = writeAll(file, pieces) && (!existed || ::fchmod(file.get(), mode) == 0) &&
                       (!durable || ::fdatasync(file.get()) == 0);
  // close comes first so that it runs even after a failed write; its own error also keeps the copy
  // from being renamed.
  if (!file.close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceWholeFile(const std::filesystem::path& target, const std::string& text) {
  const std::span<const std::uint8_t> piece(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return replaceWith(target, FilePieces(&piece, 1), true);
}

bool WriteWholeFile(const std::filesystem::path& path, FilePieces pieces) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
    return replaceWith(ReplacementTarget(path), pieces, false);
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  return file.valid() && writeAll(file, pieces) && file.close();
}

bool CopyWholeFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  const std::filesystem::path temporary = temporaryFor(target);
  ::unlink(temporary.c_str());
  std::error_code error;
  if (std::filesystem::copy_file(source, temporary, error) && ::rename(temporary.c_str(), target.c_str()) == 0)
    return true;
  ::unlink(temporary.c_str());
  return false;
}
