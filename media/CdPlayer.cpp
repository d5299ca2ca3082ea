#include "media/CdPlayer.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/cd/CdDrive.h"
#include "platform/system/Random.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"

namespace {

constexpr std::size_t kIdentityLength = 8;
constexpr std::size_t kPositionLength = 11;

// The disc's identity: its length in milliseconds, at most 8 characters of it; empty without a
// disc.
std::string discLength(CdDrive& drive) {
  const std::optional<int64_t> length = drive.LengthMilliseconds();
  return length ? std::to_string(*length).substr(0, kIdentityLength) : std::string();
}

int16_t trackCount(CdDrive& drive) { return int16_t(drive.TrackCount().value_or(0)); }

int16_t randomTrack(int16_t trackCount) { return int16_t(int32_t(trackCount) * Rand() / RAND_LIMIT + 1); }

// A point as LastPosition and the choice of the next track write it, "05:02:10:33" or "7":
// up to four numbers separated by colons, those left off 0. None for any other text.
std::optional<CdTrackPosition> trackPosition(std::string_view text) {
  int fields[4] = {};
  for (int& field : fields) {
    const std::size_t colon = text.find(':');
    const std::string_view number = text.substr(0, colon);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), field);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || field < 0)
      return std::nullopt;
    if (colon == std::string_view::npos) return CdTrackPosition{fields[0], fields[1], fields[2], fields[3]};
    text.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

// "05:02:10:33"; the track's two digits, the minutes' at least two.
std::string positionText(const CdTrackPosition& position) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", position.track % 100, position.minutes, position.seconds,
                position.frames);
  return text;
}

}  // namespace

std::optional<std::string> CdStartingPoint(CdPlayer& cd, ShowMedia& media, bool slideWindow) {
  using enum SettingReader;
  cd.CdPlayOrder = int16_t(ReadSettingNumber({Setting::PlayOrder, CdPlayer}));
  if (cd.CdPlayOrder == 0 || (slideWindow && media.cdStarted)) return std::nullopt;
  const unsigned resumeMode = ReadSettingNumber({Setting::ResumeMode, CdPlayer});
  cd.CdIdentity = ReadSettingText({Setting::CDIdent, CdPlayer}).substr(0, kIdentityLength);
  const std::string lastPosition = ReadSettingText({Setting::LastPosition, CdPlayer}).substr(0, kPositionLength);

  const int16_t tracks = trackCount(*media.cd);
  const std::string length = discLength(*media.cd);

  const bool discChanged = length != cd.CdIdentity;
  if (discChanged) cd.CdIdentity = length;
  cd.CdTrackCount = tracks;
  SRand(unsigned(std::time(nullptr)));
  const int16_t random = randomTrack(cd.CdTrackCount);

  if (lastPosition != "Empty" && resumeMode != 0 && !discChanged)
    return resumeMode == 2 ? lastPosition.substr(0, lastPosition.find(':')) : lastPosition;
  return cd.CdPlayOrder == 1 ? std::string("01") : std::to_string(random);
}

void PlayCdFrom(CdPlayer& cd, ShowMedia& media, const std::string& from, std::function<void()> ended) {
  cd.CdCurrentTrack = int16_t(std::atoi(from.c_str()));
  const std::optional<CdTrackPosition> start = trackPosition(from);
  const std::optional<int> to =
      cd.CdCurrentTrack < cd.CdTrackCount ? std::optional<int>(cd.CdCurrentTrack + 1) : std::nullopt;
  if (start && media.cd->Play(*start, to, std::move(ended))) {
    media.cdStarted = true;
    cd.StartedPlayback = true;
  }
}

std::string CdNextPoint(CdPlayer& cd, ShowMedia& media) {
  const std::string length = discLength(*media.cd);
  const bool discChanged = length != cd.CdIdentity;
  if (discChanged) {
    cd.CdIdentity = length;
    cd.CdTrackCount = trackCount(*media.cd);
  }
  if (cd.CdPlayOrder != 1) {
    cd.CdCurrentTrack = randomTrack(cd.CdTrackCount);
    return std::to_string(cd.CdCurrentTrack);
  }
  if (discChanged) return "01";
  if (cd.CdCurrentTrack < cd.CdTrackCount) return std::to_string(++cd.CdCurrentTrack);
  return "1";
}

void SaveAndStopCd(CdPlayer& cd, ShowMedia& media) {
  if (cd.CdPlayOrder == 0 || !cd.StartedPlayback) return;
  const std::optional<CdTrackPosition> position = media.cd->Position();
  SettingsSave save;  // one step: a position is never kept with another disc's identity
  save.Set(Setting::LastPosition, position ? positionText(*position) : std::string());
  save.Set(Setting::CDIdent, cd.CdIdentity);
  // Nobody asked for this save, and a show window closing (often the screen saver ending) is no
  // moment for a box. A file that cannot take it keeps the position and disc it last took.
  static_cast<void>(save.Commit());
  media.cd->Stop();
  cd.StartedPlayback = false;
}
