#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// Buffered reading of a stdio stream where every read can fail at the end of the file.
class StreamReader {
 public:
  explicit StreamReader(std::FILE* file, std::size_t bufferSize = 1 << 16) : file_(file), buffer_(bufferSize) {}

  // The next byte, or -1 at the end of the file.
  int next() {
    if (position_ == end_ && !refill()) return -1;
    return buffer_[position_++];
  }

  // Copies up to `count` bytes and gives how many arrived.
  std::size_t read(uint8_t* target, std::size_t count);

  // Skips `count` bytes; false when the file ended first.
  bool skip(std::size_t count);

 private:
  bool refill();

  std::FILE* file_;
  std::vector<uint8_t> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
};
