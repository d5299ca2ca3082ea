#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads kept for drawing a large picture in bands of its target's rows, each band written
// by one thread. The caller draws bands too, taking them one by one with the threads, so a thread
// that a busy machine starts late finds the bands taken and costs the drawing nothing. The
// threads stop and are joined with the object.
class BandThreads {
 public:
  // The threads besides the caller's: one fewer than the machine's cores, at most three.
  static unsigned DefaultHelpers();

  // `helpers` threads. A drawing takes one band for every `bandBytes` of its target, many more
  // than the threads, so that a thread the system stops in the middle of one holds up little;
  // a drawing of fewer than four bands' bytes stays whole, in the caller's thread.
  explicit BandThreads(unsigned helpers = DefaultHelpers(), std::size_t bandBytes = std::size_t{128} << 10);
  ~BandThreads();
  BandThreads(const BandThreads&) = delete;
  BandThreads& operator=(const BandThreads&) = delete;

  // The bands of a drawing of `rows` rows and `bytes` of target: at least one, at most one per row.
  std::size_t bandsFor(std::size_t rows, std::size_t bytes) const;

  // Calls draw(i) once for every i in [0, count), on the calling thread and the helpers, and
  // returns when every call has returned.
  void run(std::size_t count, const std::function<void(std::size_t)>& draw);

 private:
  // With the lock held: takes the next band of run number `generation`, if one is left.
  bool take(uint64_t generation, std::size_t& band);
  // With the lock held: draws bands of the run while any are left.
  void drawBands(std::unique_lock<std::mutex>& lock, uint64_t generation);
  void serve(const std::stop_token& stop);

  const std::size_t bandBytes_;
  static constexpr std::size_t SmallestBanded = 4;
  const bool banded_;
  std::mutex mutex_;
  std::condition_variable_any work_;  // a run has begun, or the threads must stop
  std::condition_variable finished_;  // the last band of the run has returned
  const std::function<void(std::size_t)>* draw_ = nullptr;
  uint64_t generation_ = 0;  // the runs begun
  std::size_t count_ = 0, next_ = 0, done_ = 0;
  std::vector<std::jthread> threads_;  // last: stopped and joined before the rest goes
};
