/*
 * Serves bytes from one buffer whose unread part runs from position_ to end_. It is refilled only
 * when the two meet, because refill overwrites it from the start.
 */
#include "decode/StreamReader.h"

#include <algorithm>
#include <cstring>

bool StreamReader::refill() {
  position_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  // A read error that delivers nothing looks the same as the end of the file.
  return end_ > 0;
}

std::size_t StreamReader::read(uint8_t* target, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    if (position_ == end_ && !refill()) break;
    const std::size_t piece = std::min(count - done, end_ - position_);
    std::memcpy(target + done, &buffer_[position_], piece);
    position_ += piece;
    done += piece;
  }
  return done;
}

// Reads through the skipped bytes instead of seeking.
bool StreamReader::skip(std::size_t count) {
  while (count > 0) {
    if (position_ == end_ && !refill()) return false;
    const std::size_t piece = std::min(count, end_ - position_);
    position_ += piece;
    count -= piece;
  }
  return true;
}
