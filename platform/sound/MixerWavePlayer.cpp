/*
 * Plays one WAV file at a time on a single SDL_mixer channel, with a generated chime when the file
 * cannot be loaded. Play opens the device, loads the new chunk, then has Stop halt the channel and
 * free the previous chunk. A loaded file is owned through current_ until the next Stop; the chime
 * is built on first need and kept for later calls.
 */
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/WavePlayer.h"

namespace {

constexpr int kWaveChannel = 0;

// 150 ms of a soft 880 Hz tone that fades out, in the device's format.
std::vector<int16_t> defaultSoundSamples() {
  // Multiplying before dividing matters, as 15 / 100 alone is 0 in integers; a rate of 44100 would
  // give 6615 frames.
  constexpr int frames = audio_device::kRate * 15 / 100;
  std::vector<int16_t> samples;
  samples.reserve(frames * audio_device::kChannels);
  for (int i = 0; i < frames; ++i) {
    const double fade = 1.0 - double(i) / frames;
    const double value = 6000.0 * fade * std::sin(2 * std::numbers::pi * 880.0 * i / audio_device::kRate);
    for (int c = 0; c < audio_device::kChannels; ++c) samples.push_back(int16_t(value));
  }
  return samples;
}

// The wave channel and the sound it plays, which lives as long as it may still be playing.
class MixerWavePlayer final : public WavePlayer {
 public:
  MixerWavePlayer() { audio_device::KeepUntilExit(); }
  ~MixerWavePlayer() override {
    // Halting comes first, since the channel may still be reading the chime freed next.
    Stop();
    if (defaultSound_) Mixer().Mix_FreeChunk(defaultSound_);
  }
  MixerWavePlayer(const MixerWavePlayer&) = delete;
  MixerWavePlayer& operator=(const MixerWavePlayer&) = delete;

  bool Play(const std::string& path, Start start) override {
    if (!audio_device::Open()) return false;
    const MixerLibrary& mixer = Mixer();
    if (start == Start::WhenFree && mixer.Mix_Playing(kWaveChannel)) return false;
    // Loaded before Stop, so the old wave sounds on while the new file is read.
    Mix_Chunk* chunk = audio_device::IsPlayableFile(path) ? mixer.Mix_LoadWAV(path.c_str()) : nullptr;
    Stop();
    if (chunk) {
      current_ = chunk;
    } else {
      chunk = defaultSound();
      if (!chunk) return false;
    }
    return mixer.Mix_PlayChannel(kWaveChannel, chunk, 0) == kWaveChannel;
  }

  void Stop() override {
    if (!audio_device::IsOpen()) return;
    Mixer().Mix_HaltChannel(kWaveChannel);
    if (current_) Mixer().Mix_FreeChunk(current_);
    current_ = nullptr;
  }

 private:
  Mix_Chunk* defaultSound() {
    if (!defaultSound_) {
      defaultSamples_ = defaultSoundSamples();
      // The chunk points into defaultSamples_ instead of copying it, so the vector must stay
      // unchanged while the chunk exists.
      defaultSound_ = Mixer().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(defaultSamples_.data()),
                                                Uint32(defaultSamples_.size() * sizeof(int16_t)));
    }
    return defaultSound_;
  }

  Mix_Chunk* current_ = nullptr;
  std::vector<int16_t> defaultSamples_;
  Mix_Chunk* defaultSound_ = nullptr;
};

}  // namespace

std::unique_ptr<WavePlayer> MakeWavePlayer() { return std::make_unique<MixerWavePlayer>(); }
