/*
 * Routes a sound entry by its ending: .wav goes to the wave channel, anything else to the music
 * stream. An emptied name means the entry is consumed; a name left filled can be tried again. The
 * outcome of the first wave attempt decides whether waves stay available, so firstAttempt is
 * cleared only after it has been looked at.
 */
#include "media/Sounds.h"

#include "decode/PictureKind.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"

namespace {

bool isWave(const std::string& name) { return EndsWithIgnoringCase(name, ".wav"); }

// The music replaces what plays. Whether it could start goes unnoticed: the entry is consumed.
void playMusic(MusicPlayer& music, std::string& name) {
  static_cast<void>(music.Play(name));
  name.clear();
}

}  // namespace

void PlaySoundFile(ShowMedia& media, bool soundEnabled, std::string& name, std::string& pendingSound) {
  if (!soundEnabled) return;
  if (!isWave(name)) {
    playMusic(*media.music, name);
    return;
  }
  WaveFlags& flags = media.waveFlags;
  if (!flags.available) return;
  if (media.wave->Play(name, WavePlayer::Start::WhenFree)) {
    name.clear();
  } else if (flags.firstAttempt) {
    flags.available = false;
  } else if (&pendingSound != &name) {
    // A retry may pass the pending entry itself as name; it then already holds the text.
    pendingSound = name;
  }
  flags.firstAttempt = false;
}

void PlayPreviewSound(ShowMedia& media, std::string& name, WaveFlags& waveFlags) {
  if (!isWave(name)) {
    playMusic(*media.music, name);
    return;
  }
  if (!waveFlags.available) return;
  if (media.wave->Play(name, WavePlayer::Start::CuttingOff))
    name.clear();
  else if (waveFlags.firstAttempt)
    waveFlags.available = false;
  waveFlags.firstAttempt = false;
}

void StopShowSounds(ShowMedia& media) {
  media.wave->Stop();
  media.music->Stop();
}

void StopPreviewSounds(ShowMedia& media) {
  media.music->Stop();
  media.wave->Stop();
}
