#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "media/ShowMedia.h"

// The CD player's state in a show window. The music is driven by ends of play alone: each play
// asks to be told of its end, and each end starts the next play.
struct CdPlayer {
  int16_t CdTrackCount = 0;
  int16_t CdCurrentTrack = 0;
  int16_t CdPlayOrder = 0;  // the PlayOrder read at set-up: 0 none, 1 in sequence, else random
  std::string CdIdentity;   // the disc's length in milliseconds as text, at most 8 characters
  // One of this window's plays has started: the window started the playback, so it is the one
  // that saves the position and stops the CD when it goes.
  bool StartedPlayback = false;
};

// Set-up of a show window: reads the CD Audio settings and the disc, and gives the point to
// play from, or none when the window plays no CD (PlayOrder 0, or a slide window after the CD
// has started once this run).
std::optional<std::string> CdStartingPoint(CdPlayer& cd, ShowMedia& media, bool slideWindow);

// Plays from a track number ("01", "7") or a full tracks:minutes:seconds:frames position
// ("05:02:10:33") to the start of the next track, or to the end of the disc from the last
// track. `ended` runs on the main thread when that play has ended by itself.
void PlayCdFrom(CdPlayer& cd, ShowMedia& media, const std::string& from, std::function<void()> ended);

// A play has ended: the point to play next.
std::string CdNextPoint(CdPlayer& cd, ShowMedia& media);

// A show window going away: stores the position and the disc's identity, and stops the CD, when
// this window started the playback.
void SaveAndStopCd(CdPlayer& cd, ShowMedia& media);
