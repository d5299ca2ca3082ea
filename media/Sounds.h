#pragma once

#include <string>

#include "media/ShowMedia.h"

// A show's sound entry, when its window plays sounds: a WAV file starts in the background
// unless another still plays, and then waits in `pendingSound` to be tried again; a WAV that
// fails at the first attempt of the run turns waves off for the run. Any other file plays as
// music, replacing the music that plays. `name` is emptied when the sound has started.
void PlaySoundFile(ShowMedia& media, bool soundEnabled, std::string& name, std::string& pendingSound);

// The library editor's preview of a sound entry, with the editor's own wave flags; a previewed
// WAV cuts off the one that plays.
void PlayPreviewSound(ShowMedia& media, std::string& name, WaveFlags& waveFlags);

// A show window going away that plays sounds: the WAV, then the music stop.
void StopShowSounds(ShowMedia& media);
// The library editor going away: the music, then the WAV stop.
void StopPreviewSounds(ShowMedia& media);
