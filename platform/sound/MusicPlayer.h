#pragma once

#include <functional>
#include <memory>
#include <string>

// The music stream: one music file at a time, MIDI through the synthesiser and its General MIDI
// sound font, Ogg Vorbis, MP3, FLAC and Opus decoded; heard with waves and CD audio. Main thread
// only.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;

  // Stops the music that plays, then starts the file at `path` (taken as it is: any character
  // may be part of it). `finished` runs on the main thread, from its event loop, once the file
  // has played to its end; never when it is stopped or replaced first. False, and nothing
  // plays, when there is no audio device or the file is missing or cannot be read as music.
  virtual bool Play(const std::string& path, std::function<void()> finished) = 0;
  bool Play(const std::string& path) { return Play(path, nullptr); }
  // Stops the music; nothing when none plays.
  virtual void Stop() = 0;
};

// The music stream of SDL_mixer, which is loaded when the first file plays. One a program: there
// is one stream.
std::unique_ptr<MusicPlayer> MakeMusicPlayer();
