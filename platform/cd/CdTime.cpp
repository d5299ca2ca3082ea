/*
 * Converts between points on tracks and sectors of the disc, and sectors to milliseconds.
 */
#include "platform/cd/CdTime.h"

namespace {

constexpr int32_t kFramesPerSecond = 75;

}  // namespace

std::optional<int32_t> SectorOf(const CdTrackPosition& position, const CdToc& toc) {
  if (toc.trackCount() == 0 || position.track < toc.firstTrack || position.track > toc.lastTrack()) return std::nullopt;
  if (position.minutes < 0 || position.seconds < 0 || position.frames < 0) return std::nullopt;
  // Worked out in 64 bits, so a huge minute count cannot overflow before the lead-out check. 2
  // minutes, 10 seconds and 33 frames give 130 * 75 + 33 = 9783.
  const int64_t offset =
      (int64_t(position.minutes) * 60 + position.seconds) * kFramesPerSecond + int64_t(position.frames);
  const int64_t sector = toc.startOf(position.track) + offset;
  if (sector > toc.leadout) return std::nullopt;
  return int32_t(sector);
}

CdTrackPosition TrackPositionOf(int32_t sector, const CdToc& toc) {
  int track = toc.firstTrack;
  while (track < toc.lastTrack() && sector >= toc.startOf(track + 1)) ++track;
  const int32_t frames = toc.trackCount() == 0 ? 0 : sector - toc.startOf(track);
  // The reverse split: 9783 / 4500 is 2 minutes, 9783 / 75 % 60 is 10 seconds, and 33 frames
  // remain.
  return {track, int(frames / (60 * kFramesPerSecond)), int(frames / kFramesPerSecond % 60),
          int(frames % kFramesPerSecond)};
}

int64_t MillisecondsOf(int32_t sectors) { return int64_t(sectors) * 1000 / kFramesPerSecond; }
