#include <gtest/gtest.h>

#include "platform/cd/CdTime.h"

namespace {

// Three tracks starting at sectors 0, 4500 (one minute) and 9000; the lead-out at 13575.
const CdToc kDisc{1, {0, 4500, 9000}, 13575};

struct Point {
  const char* name;  // as a tmsf position of a command
  CdTrackPosition position;
  std::optional<int32_t> sector;
};

TEST(CdTime, PointsAreSectorsFromTheirTracksStart) {
  const Point cases[] = {
      {"1", {1}, 0},
      {"02", {2}, 4500},
      {"2:00:01:05", {2, 0, 1, 5}, 4580},
      {"3:01:01", {3, 1, 1}, 9000 + 61 * 75},
      {"1:03:01", {1, 3, 1}, 13575},  // past its track's end, at the lead-out
      {"4", {4}, std::nullopt},       // no track 4: the end of the disc has no track number
      {"5", {5}, std::nullopt},
      {"0", {0}, std::nullopt},
      {"3:02:00:01", {3, 2, 0, 1}, std::nullopt},  // past the lead-out
      {"1:00:00:-1", {1, 0, 0, -1}, std::nullopt},
  };
  for (const Point& point : cases) EXPECT_EQ(SectorOf(point.position, kDisc), point.sector) << point.name;
  EXPECT_EQ(SectorOf({1}, CdToc{}), std::nullopt) << "a disc without tracks";
}

TEST(CdTime, SectorsArePointsAndLengthsMilliseconds) {
  EXPECT_EQ(TrackPositionOf(0, kDisc), (CdTrackPosition{1, 0, 0, 0}));
  EXPECT_EQ(TrackPositionOf(4499, kDisc), (CdTrackPosition{1, 0, 59, 74}));
  EXPECT_EQ(TrackPositionOf(9000 + 130 * 75 + 33, kDisc), (CdTrackPosition{3, 2, 10, 33}));
  EXPECT_EQ(TrackPositionOf(13575, kDisc), (CdTrackPosition{3, 1, 1, 0})) << "the lead-out ends the last track";
  EXPECT_EQ(SectorOf(TrackPositionOf(4580, kDisc), kDisc), 4580);
  EXPECT_EQ(MillisecondsOf(13575), 181000);
  EXPECT_EQ(MillisecondsOf(74), 986) << "rounded down";
}

}  // namespace
