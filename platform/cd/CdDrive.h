#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// A point on an audio disc: a track, and minutes, seconds and frames (75 to the second) into it.
struct CdTrackPosition {
  int track = 1;
  int minutes = 0;
  int seconds = 0;
  int frames = 0;

  bool operator==(const CdTrackPosition&) const = default;
};

// The audio CD: the disc in the drive, which is read again whenever the drive reports a new one.
// The queries answer none while there is no drive or no readable disc. Main thread only.
class CdDrive {
 public:
  virtual ~CdDrive() = default;

  virtual std::optional<int> TrackCount() = 0;
  // The disc's length in milliseconds.
  virtual std::optional<int64_t> LengthMilliseconds() = 0;
  // Where play stands, or where it last stopped (the start of the disc before any play).
  virtual std::optional<CdTrackPosition> Position() = 0;

  // Plays from `from` to the start of track `toTrack`, or to the end of the disc without one,
  // in place of what plays. `ended` runs on the main thread, from its event loop, when this play
  // has ended by itself: heard to its end, or stopped by a sector that cannot be read. Never
  // when it is stopped or replaced first. False, and nothing plays, when there is no disc, a
  // point is not on it or comes after the other, or there is no audio device.
  virtual bool Play(CdTrackPosition from, std::optional<int> toTrack, std::function<void()> ended) = 0;
  // Stops what plays; nothing when nothing does.
  virtual void Stop() = 0;
};

// The drive or CUE/BIN image that LUMAVIST_CDROM names, or else the system's default drive,
// played through the audio device after waves and music. libcdio is loaded by the first call
// that needs the disc: a run without the CD never loads it.
std::unique_ptr<CdDrive> MakeCdDrive();
