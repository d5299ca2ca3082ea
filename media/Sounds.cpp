#include "media/Sounds.h"

#include "decode/PictureKind.h"
#include "platform/mci/Mci.h"
#include "platform/sound/SoundPlay.h"

bool WaveAvailable = true;
bool FirstWaveAttempt = true;

namespace {

bool isWave(const std::string& name) { return EndsWithIgnoringCase(name, ".wav"); }

// The music replaces what the sequencer plays. The path goes as one quoted word, so blanks,
// quotes or keywords in it stay part of the file name.
void playMusic(std::string& name) {
  mciSendString("stop midi");
  mciSendString("close midi");
  mciSendString("open sequencer!" + MciQuoted(name) + " alias midi");
  mciSendString("play midi");
  name.clear();
}

void stopMusic() {
  mciSendString("stop midi");
  mciSendString("close midi");
}

}  // namespace

void PlaySoundFile(bool soundEnabled, std::string& name, std::string& pendingSound) {
  if (!soundEnabled) return;
  if (!isWave(name)) {
    playMusic(name);
    return;
  }
  if (!WaveAvailable) return;
  if (sndPlaySound(name.c_str(), SND_ASYNC | SND_NOSTOP)) {
    name.clear();
  } else if (FirstWaveAttempt) {
    WaveAvailable = false;
  } else if (&pendingSound != &name) {
    pendingSound = name;
  }
  FirstWaveAttempt = false;
}

void PlayPreviewSound(std::string& name, PreviewSounds& sounds) {
  if (!isWave(name)) {
    playMusic(name);
    return;
  }
  if (!sounds.waveEnabled) return;
  if (sndPlaySound(name.c_str(), SND_ASYNC))
    name.clear();
  else if (sounds.firstWave)
    sounds.waveEnabled = false;
  sounds.firstWave = false;
}

void StopShowSounds() {
  sndPlaySound(nullptr, 0);
  stopMusic();
}

void StopPreviewSounds() {
  stopMusic();
  sndPlaySound(nullptr, SND_ASYNC);
}
