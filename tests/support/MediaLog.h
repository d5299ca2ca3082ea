#pragma once

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/ShowMedia.h"
#include "platform/cd/CdDrive.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"

// A music stream that writes down what it is asked instead of playing: "play PATH", "stop".
class MusicLog : public MusicPlayer {
 public:
  bool Play(const std::string& path, std::function<void()>) override {
    calls.push_back("play " + path);
    return true;
  }
  void Stop() override { calls.push_back("stop"); }

  // The calls since the last take.
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

// A CD drive that writes down what it is asked ("track count", "length", "position",
// "play from 05:02:10:33 to 6", "play from 12:00:00:00", "stop") and answers from its fields.
class CdLog : public CdDrive {
 public:
  std::optional<int> TrackCount() override {
    calls.emplace_back("track count");
    return tracks;
  }
  std::optional<int64_t> LengthMilliseconds() override {
    calls.emplace_back("length");
    return length;
  }
  std::optional<CdTrackPosition> Position() override {
    calls.emplace_back("position");
    return position;
  }
  bool Play(CdTrackPosition from, std::optional<int> toTrack, std::function<void()> ended) override {
    calls.push_back("play from " + text(from) + (toTrack ? " to " + std::to_string(*toTrack) : ""));
    if (!playable) return false;
    playing = std::move(ended);
    return true;
  }
  void Stop() override {
    calls.emplace_back("stop");
    playing = nullptr;
  }

  // The play reaches its end, as the drive reports it on the main thread; what the window makes
  // of it waits in the event queue, which this then works through.
  void finish() {
    if (std::function<void()> ended = std::exchange(playing, nullptr)) ended();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
  }

  std::vector<std::string> take() { return std::exchange(calls, {}); }

  static std::string text(const CdTrackPosition& at) {
    char written[48];
    std::snprintf(written, sizeof written, "%02d:%02d:%02d:%02d", at.track, at.minutes, at.seconds, at.frames);
    return written;
  }

  std::optional<int> tracks;
  std::optional<int64_t> length;
  std::optional<CdTrackPosition> position;
  bool playable = true;           // false: every play fails
  std::function<void()> playing;  // the end callback of the play in progress
  std::vector<std::string> calls;
};

// Both, with the wave channel itself (on the test main's dummy audio driver), as the run's media
// of a test.
struct MediaLog {
  const std::unique_ptr<WavePlayer> wave = MakeWavePlayer();
  MusicLog music;
  CdLog cd;
  ShowMedia media{*wave, music, cd};
};
