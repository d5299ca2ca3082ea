/*
 * Streams CD audio through one buffer: run reads sectors on a worker thread and appends them, and
 * mix takes them out on the audio thread, both under mutex_. The worker alone waits on changed_,
 * woken by mix when samples have been taken and by the destructor when the stream must stop.
 */
#include "platform/cd/CdStream.h"

#include <cdio/cdio.h>

#include <algorithm>

#include "platform/cd/CdioLibrary.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/MixerLibrary.h"

namespace {

constexpr std::size_t kSectorBytes = CDIO_CD_FRAMESIZE_RAW;
constexpr int32_t kSectorsPerRead = 25;                                 // a third of a second
constexpr std::size_t kBufferedBytes = std::size_t(75) * kSectorBytes;  // a second

int16_t saturated(int sum) { return int16_t(std::clamp(sum, -32768, 32767)); }

}  // namespace

CdStream::CdStream(std::string source, int driver, int32_t from, int32_t to, std::function<void(bool)> ended)
    : source_(std::move(source)), driver_(driver), from_(from), to_(to), ended_(std::move(ended)) {
  Mixer().Mix_SetPostMix(&CdStream::mix, this);
  worker_ = std::thread(&CdStream::run, this);
}

CdStream::~CdStream() {
  {
    // Set under the lock, so the worker cannot check stopping_, miss the notification and then
    // sleep on.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Mix_SetPostMix waits for a mix in progress, so none runs on this stream afterwards.
  Mixer().Mix_SetPostMix(nullptr, nullptr);
  worker_.join();
}

int32_t CdStream::position() const {
  std::lock_guard lock(mutex_);
  // Whole sectors only: 5000 bytes heard at 2352 a sector put the position 2 sectors after from_.
  return from_ + int32_t(heardBytes_ / kSectorBytes);
}

void CdStream::run() {
  const CdioLibrary& cdio = Cdio();
  CdIo_t* disc = cdio.cdio_open(source_.c_str(), driver_id_t(driver_));
  bool readable = disc != nullptr;
  std::vector<uint8_t> sectors(kSectorsPerRead * kSectorBytes);
  for (int32_t next = from_; readable && next < to_;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || buffer_.size() - readOffset_ < kBufferedBytes; });
      if (stopping_) break;
    }
    // The read runs without the lock, so a slow drive does not block mix.
    const int32_t count = std::min(kSectorsPerRead, to_ - next);
    readable = cdio.cdio_read_audio_sectors(disc, sectors.data(), next, uint32_t(count)) == DRIVER_OP_SUCCESS;
    if (!readable) break;
    next += count;
    std::lock_guard lock(mutex_);
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(readOffset_));
    readOffset_ = 0;
    buffer_.insert(buffer_.end(), sectors.begin(), sectors.begin() + std::ptrdiff_t(count * kSectorBytes));
  }
  if (disc) cdio.cdio_destroy(disc);
  std::unique_lock lock(mutex_);
  // A failed read comes here too: what was buffered before it is still heard, and only then is the
  // failure reported.
  changed_.wait(lock, [this] { return stopping_ || readOffset_ == buffer_.size(); });
  if (stopping_) return;
  // ended_ runs unlocked, so that it may call position(), which takes the same mutex.
  lock.unlock();
  ended_(readable);
}

void CdStream::mix(void* self, uint8_t* stream, int length) {
  auto& cd = *static_cast<CdStream*>(self);
  {
    std::lock_guard lock(cd.mutex_);
    const std::size_t bytes = std::min(std::size_t(length), cd.buffer_.size() - cd.readOffset_) & ~std::size_t(1);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const uint8_t* in = cd.buffer_.data() + cd.readOffset_;
    // Samples are stored low byte first. The sum is clamped, so 30000 + 10000 gives 32767 and does
    // not wrap to a negative value.
    for (std::size_t i = 0; i < bytes / 2; ++i) out[i] = saturated(out[i] + int16_t(in[2 * i] | in[2 * i + 1] << 8));
    cd.readOffset_ += bytes;
    cd.heardBytes_ += bytes;
  }
  cd.changed_.notify_all();
}
