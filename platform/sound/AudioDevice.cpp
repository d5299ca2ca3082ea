/*
 * Keeps the one audio device in a function-local static that the free functions share. The first
 * Open loads the mixer library, starts SDL audio and opens the device, and the outcome is
 * remembered for the rest of the run. The destructor undoes at exit only the steps that succeeded.
 */
#include "platform/sound/AudioDevice.h"

#include <filesystem>

#include "platform/sound/MixerLibrary.h"
#include "platform/system/FileTest.h"

namespace audio_device {
namespace {

// Where Debian installs the General MIDI sound font.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};

class Device {
 public:
  bool open() {
    if (tried_) return open_;
    // Set before the first step that can fail, so that a failure is remembered too.
    tried_ = true;
    mixer_ = LoadMixerLibrary();
    if (!mixer_) return false;
    // The program handles SIGINT and SIGTERM itself.
    mixer_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mixer_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Kept apart from open_ so that the destructor still shuts SDL audio down when opening the
    // device fails after this point.
    initialised_ = true;
    if (mixer_->Mix_OpenAudioDevice(kRate, AUDIO_S16LSB, kChannels, 2048, nullptr, 0) != 0) return false;
    mixer_->Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_OPUS);
    mixer_->Mix_AllocateChannels(1);
    // Sound fonts that are already set take precedence; otherwise the first file of the list that
    // exists is used.
    if (!mixer_->Mix_GetSoundFonts())
      for (const char* font : kSoundFonts)
        if (std::error_code error; std::filesystem::exists(font, error)) {
          mixer_->Mix_SetSoundFonts(font);
          break;
        }
    open_ = true;
    return true;
  }

  bool isOpen() const { return open_; }

  ~Device() {
    if (open_) {
      mixer_->Mix_HaltChannel(-1);
      mixer_->Mix_HaltMusic();
      mixer_->Mix_CloseAudio();
      mixer_->Mix_Quit();
    }
    if (initialised_) mixer_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  const MixerLibrary* mixer_ = nullptr;
  bool tried_ = false;
  bool initialised_ = false;
  bool open_ = false;
};

Device& device() {
  static Device instance;
  return instance;
}

}  // namespace

bool Open() { return device().open(); }

bool IsOpen() { return device().isOpen(); }

bool IsPlayableFile(const std::string& path) {
  std::error_code error;
  // The error code overload makes a path that cannot be examined count as not playable instead of
  // throwing.
  return CanNameAFile(path) && std::filesystem::is_regular_file(path, error);
}

// Static objects are destroyed in the reverse order in which their construction finished. Calling
// this inside another object's constructor completes the Device first, so it is destroyed last. It
// does not open the device.
void KeepUntilExit() { device(); }

}  // namespace audio_device
