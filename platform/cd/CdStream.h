#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Plays sectors [from, to) of a disc: a worker reads them (through a libcdio handle of its own)
// and keeps about a second of them ready, and the audio device mixes them in after waves and
// music. `ended` runs on the worker once the last sample has been heard (true) or a read has
// failed (false); not when the stream is stopped first. Destroying the stream stops it.
class CdStream {
 public:
  CdStream(std::string source, int driver, int32_t from, int32_t to, std::function<void(bool heard)> ended);
  ~CdStream();
  CdStream(const CdStream&) = delete;
  CdStream& operator=(const CdStream&) = delete;

  // The sector being heard.
  int32_t position() const;

 private:
  void run();
  // Mixes buffered samples into the device's stream (SDL's audio thread).
  static void mix(void* self, uint8_t* stream, int length);

  const std::string source_;
  const int driver_;
  const int32_t from_;
  const int32_t to_;
  std::function<void(bool)> ended_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<uint8_t> buffer_;  // samples read and not yet heard, from readOffset_ on
  std::size_t readOffset_ = 0;
  uint64_t heardBytes_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};
