/*
 * Gives up descriptors by leaving -1 behind, so a later reset does nothing, and writes whole
 * buffers.
 */
#include "platform/system/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileDescriptor::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FileDescriptor::close() { return ::close(std::exchange(fd_, -1)) == 0; }

bool WriteAll(const FileDescriptor& fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A short write goes on from where it stopped: 4096 of 10000 bytes written leaves 5904.
    bytes = bytes.subspan(std::size_t(written));
  }
  return true;
}
