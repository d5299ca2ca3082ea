#pragma once

// sndPlaySound flags, Windows' values. A sound always plays in the background here.
constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_NOSTOP = 0x0010;

// Starts the WAV file `sound` on the wave channel and returns at once. With SND_NOSTOP it fails,
// playing nothing, while another wave still plays; without it, it cuts that wave off. A file
// that cannot be read as a wave plays the system's default sound instead, a short chime.
// False when nothing could start: no audio device, or the channel busy under SND_NOSTOP.
// A null `sound` stops the wave that plays and succeeds.
bool sndPlaySound(const char* sound, unsigned flags);
