#include "media/Sounds.h"

#include "decode/PictureKind.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/SoundPlay.h"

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
  WaveFlags& waves = media.waves;
  if (!waves.available) return;
  if (sndPlaySound(name.c_str(), SND_ASYNC | SND_NOSTOP)) {
    name.clear();
  } else if (waves.firstAttempt) {
    waves.available = false;
  } else if (&pendingSound != &name) {
    pendingSound = name;
  }
  waves.firstAttempt = false;
}

void PlayPreviewSound(MusicPlayer& music, std::string& name, WaveFlags& waves) {
  if (!isWave(name)) {
    playMusic(music, name);
    return;
  }
  if (!waves.available) return;
  if (sndPlaySound(name.c_str(), SND_ASYNC))
    name.clear();
  else if (waves.firstAttempt)
    waves.available = false;
  waves.firstAttempt = false;
}

void StopShowSounds(MusicPlayer& music) {
  sndPlaySound(nullptr, 0);
  music.Stop();
}

void StopPreviewSounds(MusicPlayer& music) {
  music.Stop();
  sndPlaySound(nullptr, SND_ASYNC);
}
