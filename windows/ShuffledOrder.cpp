#include "windows/ShuffledOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/system/Random.h"

namespace {

// One of 0..n-1, by the program's generator.
std::size_t randomBelow(std::size_t n) { return std::size_t(int64_t(n) * Rand() / RAND_LIMIT); }

}  // namespace

ShuffledOrder::ShuffledOrder(int count, int first) : count_(std::size_t(std::max(count, 0))), walk_(freshRound(0, 0)) {
  if (first < 1 || std::size_t(first) > count_) return;
  // Moved to the front, not swapped there, so the rest keeps its random order.
  std::erase(walk_, first);
  walk_.push_front(first);
}

std::deque<int> ShuffledOrder::freshRound(std::size_t place, int entry) const {
  std::deque<int> round(count_, 0);
  std::iota(round.begin(), round.end(), 1);
  for (std::size_t left = count_; left > 1; --left) std::swap(round[left - 1], round[randomBelow(left)]);
  // Swapped with any other place: every order without `entry` there stays as likely as the rest.
  if (count_ > 1 && round[place] == entry) {
    const std::size_t other = randomBelow(count_ - 1);
    std::swap(round[place], round[other < place ? other : other + 1]);
  }
  return round;
}

int ShuffledOrder::step(int direction) {
  if (count_ == 0) return 0;
  const long roundLength = long(count_);
  const std::size_t keptLength = count_ * kRoundsKept;
  // The walk begins between the first round and the one before it, on neither: its first step
  // forward lands on the first round's first entry.
  if (!begun_ && direction >= 0) {
    begun_ = true;
    return walk_.front();
  }
  begun_ = true;
  position_ += direction < 0 ? -1 : 1;
  if (position_ == long(walk_.size())) {
    const std::deque<int> next = freshRound(0, walk_.back());
    walk_.insert(walk_.end(), next.begin(), next.end());
    if (walk_.size() > keptLength) {
      walk_.erase(walk_.begin(), walk_.begin() + roundLength);
      position_ -= roundLength;
    }
  } else if (position_ < 0) {
    const std::deque<int> before = freshRound(count_ - 1, walk_.front());
    walk_.insert(walk_.begin(), before.begin(), before.end());
    position_ += roundLength;
    if (walk_.size() > keptLength) walk_.erase(walk_.end() - roundLength, walk_.end());
  }
  return walk_[std::size_t(position_)];
}
