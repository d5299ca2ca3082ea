#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/ui/QueuedCall.h"

namespace {

class MixerMusicPlayer;

// SDL_mixer reports the end of the music to a hook without user data, on SDL's audio thread (or
// inside Mix_HaltMusic): the number of the play the stream is on, 0 when none plays, one word so
// that a report never mixes two plays; the plays of the run, counted so that a late report never
// matches a later play; and the player, looked at on the main thread only.
std::atomic<uint64_t> playing{0};
uint64_t plays = 0;
MixerMusicPlayer* player = nullptr;

class MixerMusicPlayer final : public MusicPlayer {
 public:
  MixerMusicPlayer() {
    audio_device::KeepUntilExit();
    player = this;
  }
  ~MixerMusicPlayer() override {
    Stop();
    if (player == this) player = nullptr;
  }
  MixerMusicPlayer(const MixerMusicPlayer&) = delete;
  MixerMusicPlayer& operator=(const MixerMusicPlayer&) = delete;

  bool Play(const std::string& path, std::function<void()> finished) override {
    Stop();
    // A FIFO or a device could block the show; a missing file needs no audio device.
    if (!audio_device::IsPlayableFile(path) || !audio_device::Open()) return false;
    const MixerLibrary& mixer = Mixer();
    Mix_Music* music = mixer.Mix_LoadMUS(path.c_str());
    if (!music) return false;
    player = this;
    mixer.Mix_HookMusicFinished(&musicFinished);
    music_ = music;
    finished_ = std::move(finished);
    play_ = ++plays;
    playing = play_;
    if (mixer.Mix_PlayMusic(music_, 1) != 0) {
      Stop();
      return false;
    }
    return true;
  }

  void Stop() override {
    if (!music_) return;
    playing = 0;
    Mixer().Mix_HaltMusic();
    Mixer().Mix_FreeMusic(music_);
    music_ = nullptr;
    finished_ = nullptr;
  }

 private:
  static void musicFinished() {
    const uint64_t play = playing;
    if (play == 0) return;
    QueueOnMainThread([play] {
      if (player) player->ended(play);
    });
  }

  void ended(uint64_t play) {
    uint64_t expected = play_;
    if (play != expected || !playing.compare_exchange_strong(expected, 0)) return;
    if (std::function<void()> call = std::exchange(finished_, nullptr)) call();
  }

  Mix_Music* music_ = nullptr;
  std::function<void()> finished_;
  uint64_t play_ = 0;
};

}  // namespace

std::unique_ptr<MusicPlayer> MakeMusicPlayer() { return std::make_unique<MixerMusicPlayer>(); }
