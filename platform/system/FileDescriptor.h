#pragma once

#include <cstdint>
#include <span>
#include <utility>

// A file descriptor, closed when destroyed.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  void reset();
  // Closes now and says whether the close succeeded, since a late write error shows up here.
  bool close();

 private:
  int fd_ = -1;
};

// Writes all of `bytes` to `fd`, again after an interrupted write; false on an error.
bool WriteAll(const FileDescriptor& fd, std::span<const uint8_t> bytes);
