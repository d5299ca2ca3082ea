#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mci/Mci.h"

class TWindowsObject;

// Program-wide: set the first time a CD play command succeeds, never cleared. Slide windows
// start the CD only while it is clear, so at most once a run; the screen saver does not look.
extern bool CdStarted;

// The CD player's state in a show window. The music is driven by notifications alone: each
// play asks for one, and each notification starts the next play.
struct CdPlayer {
  int16_t CdTrackCount = 0;
  int16_t CdCurrentTrack = 0;
  int16_t CdPlayOrder = 0;  // the PlayOrder read at set-up: 0 none, 1 in sequence, else random
  MCIDEVICEID CdDeviceId = 0;
  std::string CdIdentity;  // the disc's length in milliseconds as text, at most 8 characters
  // One of this window's play commands has succeeded: the window started the playback, so it
  // is the one that saves the position and stops the CD when it goes.
  bool StartedPlayback = false;
};

// Set-up of a show window: reads the CD Audio settings and the disc, and gives the point to
// play from, or none when the window plays no CD (PlayOrder 0, or a slide window after the CD
// has started once this run).
std::optional<std::string> CdStartingPoint(CdPlayer& cd, bool slideWindow);

// Plays from a track number ("01", "7") or a full position ("05:02:10:33") to the start of the
// next track, or to the end of the disc from the last track; `window` gets the notification.
void PlayCdFrom(CdPlayer& cd, TWindowsObject& window, const std::string& from);

// A notification from device `deviceId`: the point to play next, or none when the device is
// not the one this window plays.
std::optional<std::string> CdNextPoint(CdPlayer& cd, MCIDEVICEID deviceId);

// A show window going away: stores the position and the disc's identity, and stops the CD, when
// this window started the playback.
void SaveAndStopCd(CdPlayer& cd);
