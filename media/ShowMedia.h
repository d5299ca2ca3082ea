#pragma once

class CdDrive;
class MusicPlayer;
class WavePlayer;

// The run's wave state, both true at the start and never set back: WAV files may be played
// (cleared when the first WAV attempt fails), and no WAV has been attempted yet. The library
// editor keeps a pair of its own for the life of its dialog.
struct WaveFlags {
  bool available = true;
  bool firstAttempt = true;
};

// What the shows of one run share: the wave channel, the music stream, the CD drive, and the
// run's wave and CD state. The application owns it and hands it to the windows it makes; tests
// put their own devices in.
struct ShowMedia {
  ShowMedia(WavePlayer& wave, MusicPlayer& music, CdDrive& cd) : wave(&wave), music(&music), cd(&cd) {}

  WavePlayer* wave;
  MusicPlayer* music;
  CdDrive* cd;
  WaveFlags waveFlags;
  // Set the first time a CD play succeeds, never cleared. Slide windows start the CD only while
  // it is clear, so at most once a run; the screen saver does not look.
  bool cdStarted = false;
};
