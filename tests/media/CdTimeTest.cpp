#include <gtest/gtest.h>

#include "platform/mci/CdTime.h"

namespace {

// Three tracks starting at sectors 0, 4500 (one minute) and 9000; the lead-out at 13575.
const CdToc kDisc{1, {0, 4500, 9000}, 13575};

struct Position {
  const char* text;
  CdTimeFormat format;
  std::optional<int32_t> sector;
};

TEST(CdTime, PositionsReadInEachFormat) {
  using enum CdTimeFormat;
  const Position cases[] = {
      {"1", Tmsf, 0},
      {"02", Tmsf, 4500},
      {"2:00:01:05", Tmsf, 4580},
      {"3:01:01", Tmsf, 9000 + 61 * 75},
      {"4", Tmsf, std::nullopt},  // no track 4: the end of the disc has no track number
      {"5", Tmsf, std::nullopt},
      {"0", Tmsf, std::nullopt},
      {"3:02:00:01", Tmsf, std::nullopt},  // past the lead-out
      {"", Tmsf, std::nullopt},
      {"1:x", Tmsf, std::nullopt},
      {"1:2:3:4:5", Tmsf, std::nullopt},
      {"00:02:00", Msf, 0},
      {"01:02:00", Msf, 4500},
      {"2000", Milliseconds, 0},
      {"62000", Milliseconds, 4500},
      {"1000", Milliseconds, std::nullopt},  // before the first track
  };
  for (const Position& position : cases)
    EXPECT_EQ(ParseCdPosition(position.text, position.format, kDisc), position.sector) << position.text;
}

TEST(CdTime, PositionsAndLengthsAnswerInEachFormat) {
  using enum CdTimeFormat;
  EXPECT_EQ(FormatCdPosition(0, Tmsf, kDisc), "01:00:00:00");
  EXPECT_EQ(FormatCdPosition(9000 + 130 * 75 + 33, Tmsf, kDisc), "03:02:10:33");
  EXPECT_EQ(FormatCdPosition(13575, Tmsf, kDisc), "03:01:01:00");
  EXPECT_EQ(FormatCdPosition(4500, Msf, kDisc), "01:02:00");
  EXPECT_EQ(FormatCdPosition(4500, Milliseconds, kDisc), "62000");
  EXPECT_EQ(FormatCdLength(13575, Milliseconds), "181000");
  EXPECT_EQ(FormatCdLength(13575, Tmsf), "03:01:00");
  EXPECT_EQ(ParseCdPosition(FormatCdPosition(4580, Tmsf, kDisc), Tmsf, kDisc), 4580);
}

TEST(CdTime, FormatsAreNamedAsCommandsNameThem) {
  EXPECT_EQ(CdTimeFormatNamed("milliseconds"), CdTimeFormat::Milliseconds);
  EXPECT_EQ(CdTimeFormatNamed("MS"), CdTimeFormat::Milliseconds);
  EXPECT_EQ(CdTimeFormatNamed("tmsf"), CdTimeFormat::Tmsf);
  EXPECT_EQ(CdTimeFormatNamed("msf"), CdTimeFormat::Msf);
  EXPECT_EQ(CdTimeFormatNamed("frames"), std::nullopt);
}

}  // namespace
