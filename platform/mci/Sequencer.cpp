#include <atomic>
#include <filesystem>

#include "platform/mci/MciDevices.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/MixerLibrary.h"

namespace {

// The play that SDL_mixer's music stream is on, for its end report, which comes on SDL's audio
// thread (or inside Mix_HaltMusic): the device id in the high half, the number of that device's
// play in the low half; 0 when none plays. One word, so the report never mixes two plays.
std::atomic<uint64_t> playing{0};

uint64_t playToken(MCIDEVICEID device, unsigned number) { return uint64_t(device) << 32 | number; }

class Sequencer final : public MciDevice {
 public:
  Sequencer(MCIDEVICEID id, Mix_Music* music) : MciDevice(id), music_(music) {}
  ~Sequencer() override {
    halt();
    Mixer().Mix_FreeMusic(music_);
  }

  MCIERROR Command(const std::string& verb, MciArguments& arguments, std::string&,
                   const std::optional<QueuedPostTarget>& notify) override {
    if (!arguments.Empty()) return MCIERR_UNRECOGNIZED_KEYWORD;
    if (SameMciWord(verb, "play")) return play(notify);
    if (SameMciWord(verb, "stop")) {
      halt();
      return 0;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
  }

  void Close() override { halt(); }

  // SDL_mixer's report that the music has ended.
  static void musicFinished() {
    const uint64_t token = playing;
    if (token == 0) return;
    QueueForMciDevice(MCIDEVICEID(token >> 32),
                      [token](MciDevice& open) { static_cast<Sequencer&>(open).ended(token); });
  }

 private:
  MCIERROR play(const std::optional<QueuedPostTarget>& notify) {
    halt();
    playing = playToken(id(), ++number_);
    if (Mixer().Mix_PlayMusic(music_, 1) != 0) {
      playing = 0;
      return MCIERR_HARDWARE;
    }
    notification().Expect(notify);
    return 0;
  }

  // Stops the music; a play waiting for its end is aborted.
  void halt() {
    if (playing == playToken(id(), number_)) {
      playing = 0;
      Mixer().Mix_HaltMusic();
    }
    notification().Send(MCI_NOTIFY_ABORTED);
  }

  void ended(uint64_t token) {
    uint64_t expected = playToken(id(), number_);
    if (token == expected && playing.compare_exchange_strong(expected, 0)) {
      notification().Send(MCI_NOTIFY_SUCCESSFUL);
    }
  }

  Mix_Music* music_;
  unsigned number_ = 0;
};

}  // namespace

std::unique_ptr<MciDevice> OpenSequencer(MCIDEVICEID id, const std::string& file, MCIERROR& error) {
  if (std::error_code missing; !std::filesystem::exists(file, missing)) {
    error = MCIERR_FILE_NOT_FOUND;
    return nullptr;
  }
  if (!audio_device::Open()) {
    error = MCIERR_HARDWARE;
    return nullptr;
  }
  Mix_Music* music = audio_device::IsPlayableFile(file.c_str()) ? Mixer().Mix_LoadMUS(file.c_str()) : nullptr;
  if (!music) {
    error = MCIERR_INVALID_FILE;
    return nullptr;
  }
  Mixer().Mix_HookMusicFinished(&Sequencer::musicFinished);
  return std::make_unique<Sequencer>(id, music);
}
