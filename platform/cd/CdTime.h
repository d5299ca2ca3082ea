#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/cd/CdDrive.h"

// A disc's table of contents: where each track starts, in sectors (75 to the second) from the
// start of the program area, and where the lead-out starts.
struct CdToc {
  int firstTrack = 1;
  std::vector<int32_t> starts;  // the first track's start first
  int32_t leadout = 0;

  int trackCount() const { return int(starts.size()); }
  int lastTrack() const { return firstTrack + trackCount() - 1; }
  int32_t startOf(int track) const { return starts[track - firstTrack]; }
};

// The sector of a point, or none when it is not on the disc. A point counts from its track's
// start and may run past the track's end; the end of the disc is the lead-out, which no track
// number names.
std::optional<int32_t> SectorOf(const CdTrackPosition& position, const CdToc& toc);

// The point of a sector on the disc; the lead-out counts as the end of the last track.
CdTrackPosition TrackPositionOf(int32_t sector, const CdToc& toc);

// A number of sectors as milliseconds, rounded down.
int64_t MillisecondsOf(int32_t sectors);
