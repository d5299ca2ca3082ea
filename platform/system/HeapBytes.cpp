#include "platform/system/HeapBytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

// Below this, the allocator's own free lists serve as well.
constexpr std::size_t KeptFrom = std::size_t{1} << 20;
constexpr std::size_t KeptBlocks = 2;

struct KeptBlock {
  uint8_t* bytes;
  std::size_t capacity;
};

class KeptBytes {
 public:
  // A kept block of the request's size or up to twice it; else the kept block nearest to it in
  // size, made the request's size: the system remaps a large block, so its pages are neither
  // copied nor left idle beside a new block while pictures change size.
  uint8_t* take(std::size_t size, std::size_t& capacity) {
    const std::lock_guard guard(mutex_);
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
      if (it->capacity < size || it->capacity / 2 > size) continue;
      uint8_t* bytes = it->bytes;
      capacity = it->capacity;
      blocks_.erase(it);
      return bytes;
    }
    if (blocks_.empty()) return nullptr;
    const auto distance = [size](const KeptBlock& block) {
      return block.capacity > size ? block.capacity - size : size - block.capacity;
    };
    const auto nearest = std::ranges::min_element(
        blocks_, [&](const KeptBlock& a, const KeptBlock& b) { return distance(a) < distance(b); });
    void* resized = std::realloc(nearest->bytes, size);
    if (!resized) return nullptr;
    blocks_.erase(nearest);
    capacity = size;
    return static_cast<uint8_t*>(resized);
  }

  std::size_t held() {
    const std::lock_guard guard(mutex_);
    std::size_t bytes = 0;
    for (const KeptBlock& block : blocks_) bytes += block.capacity;
    return bytes;
  }

  void keep(uint8_t* bytes, std::size_t capacity) {
    const std::lock_guard guard(mutex_);
    blocks_.push_back({bytes, capacity});
    if (blocks_.size() > KeptBlocks) {
      std::free(blocks_.front().bytes);
      blocks_.pop_front();
    }
  }

  void release() {
    const std::lock_guard guard(mutex_);
    for (const KeptBlock& block : blocks_) std::free(block.bytes);
    blocks_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<KeptBlock> blocks_;
};

// Never destroyed: blocks owned by static objects may come back while the program exits.
KeptBytes& keptBytes() {
  static KeptBytes* const kept = new KeptBytes;
  return *kept;
}

}  // namespace

void ReleaseBytes::operator()(uint8_t* bytes) const {
  if (keep && capacity >= KeptFrom)
    keptBytes().keep(bytes, capacity);
  else
    std::free(bytes);
}

HeapBytes AllocateBytes(std::size_t size, ByteFill fill, BlockReuse reuse) {
  if (size == 0) size = 1;
  const bool keep = reuse == BlockReuse::Kept;
  if (keep && size >= KeptFrom) {
    std::size_t capacity = 0;
    if (uint8_t* bytes = keptBytes().take(size, capacity)) {
      if (fill == ByteFill::Zero) std::memset(bytes, 0, size);
      return HeapBytes(bytes, ReleaseBytes{capacity});
    }
  }
  void* memory = fill == ByteFill::Zero ? std::calloc(size, 1) : std::malloc(size);
  return HeapBytes(static_cast<uint8_t*>(memory), ReleaseBytes{size, keep});
}

bool ResizeReturnedBytes(HeapBytes& bytes, std::size_t size) {
  if (size == 0) size = 1;
  void* moved = std::realloc(bytes.get(), size);
  if (!moved) return false;
  static_cast<void>(bytes.release());
  bytes = HeapBytes(static_cast<uint8_t*>(moved), ReleaseBytes{size, false});
  return true;
}

void ReleaseKeptBytes() { keptBytes().release(); }

std::size_t KeptBytesHeld() { return keptBytes().held(); }
