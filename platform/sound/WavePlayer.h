#pragma once

#include <memory>
#include <string>

// The wave channel: one WAV file at a time, in the background, heard with music and CD audio.
// Main thread only.
class WavePlayer {
 public:
  virtual ~WavePlayer() = default;

  // What a new wave does to one that still plays.
  enum class Start {
    WhenFree,    // fails, playing nothing
    CuttingOff,  // cuts it off
  };
  // Starts the WAV file at `path` and returns at once. A file that cannot be read as a wave
  // plays the system's default sound instead, a short chime. False when nothing could start: no
  // audio device, or the channel busy for WhenFree.
  virtual bool Play(const std::string& path, Start start) = 0;
  // Stops the wave that plays; nothing when none does.
  virtual void Stop() = 0;
};

// The wave channel of SDL_mixer, which is loaded when the first wave plays. One a program: there
// is one channel.
std::unique_ptr<WavePlayer> MakeWavePlayer();
