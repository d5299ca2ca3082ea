#pragma once

#include <string>

// Program-wide, both true when the program starts and never set back: WAV files may be played
// (cleared when the first WAV attempt of the run fails), and no WAV has been attempted yet.
extern bool WaveAvailable;
extern bool FirstWaveAttempt;

// A show's sound entry, when its window plays sounds: a WAV file starts in the background
// unless another still plays, and then waits in `pendingSound` to be tried again; a WAV that
// fails at the first attempt of the run turns waves off for the run. Any other file plays as
// music, replacing the music that plays. `name` is emptied when the sound has started.
void PlaySoundFile(bool soundEnabled, std::string& name, std::string& pendingSound);

// The library editor's preview of a sound entry. Its flags have the meaning of WaveAvailable
// and FirstWaveAttempt for the life of the dialog; a previewed WAV cuts off the one that plays.
struct PreviewSounds {
  bool waveEnabled = true;
  bool firstWave = true;
};
void PlayPreviewSound(std::string& name, PreviewSounds& sounds);

// A show window going away that plays sounds: the WAV, then the music stop.
void StopShowSounds();
// The library editor going away: the music, then the WAV stop.
void StopPreviewSounds();
