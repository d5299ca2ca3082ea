/*
 * Shares the bands of one run between the caller and the helpers. run publishes the draw function
 * and counters under the mutex and wakes the helpers waiting in serve; all then take bands in
 * drawBands, which releases the lock only while drawing. A new run must not begin before the last
 * has returned, since they use the same counters.
 */
#include "platform/gdi/BandThreads.h"

#include <algorithm>
#include <system_error>

unsigned BandThreads::DefaultHelpers() {
  constexpr unsigned MostHelpers = 3;
  // hardware_concurrency may return 0; clamping first gives no helpers then, where 0 - 1 would
  // wrap.
  return std::clamp(std::thread::hardware_concurrency(), 1u, MostHelpers + 1) - 1;
}

BandThreads::BandThreads(unsigned helpers, std::size_t bandBytes)
    : bandBytes_(std::max<std::size_t>(bandBytes, 1)), banded_(helpers > 0) {
  threads_.reserve(helpers);
  try {
    for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  } catch (const std::system_error&) {
    // Fewer threads than asked: the caller takes the bands nobody else does.
  }
}

BandThreads::~BandThreads() {
  for (auto& thread : threads_) thread.request_stop();
  threads_.clear();
}

std::size_t BandThreads::bandsFor(std::size_t rows, std::size_t bytes) const {
  if (!banded_ || bytes < SmallestBanded * bandBytes_) return 1;
  // With bands of 128 KiB, a 1 MiB target gives 8 bands, or 5 if it has only 5 rows.
  return std::min(rows, bytes / bandBytes_);
}

bool BandThreads::take(uint64_t generation, std::size_t& band) {
  if (generation != generation_ || next_ >= count_) return false;
  band = next_++;
  return true;
}

void BandThreads::drawBands(std::unique_lock<std::mutex>& lock, uint64_t generation) {
  for (std::size_t band = 0; take(generation, band);) {
    const auto& draw = *draw_;  // kept until the run's last band returns
    lock.unlock();
    draw(band);
    lock.lock();
    if (++done_ == count_) finished_.notify_one();
  }
}

void BandThreads::run(std::size_t count, const std::function<void(std::size_t)>& draw) {
  if (count == 0) return;
  std::unique_lock lock(mutex_);
  draw_ = &draw;
  count_ = count;
  next_ = done_ = 0;
  const uint64_t generation = ++generation_;
  if (count > 1 && !threads_.empty()) work_.notify_all();
  drawBands(lock, generation);
  finished_.wait(lock, [this] { return done_ == count_; });
  draw_ = nullptr;
}

void BandThreads::serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A helper that first gets the lock during a run counts it as seen and waits for the next.
  uint64_t seen = generation_;
  while (work_.wait(lock, stop, [&] { return generation_ != seen; })) {
    seen = generation_;
    drawBands(lock, seen);
  }
}
