#include "media/CdPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/system/Random.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"

bool CdStarted = false;

namespace {

constexpr std::size_t kIdentityLength = 8;
constexpr std::size_t kPositionLength = 11;

// A command's answer in a buffer of `size` characters, the terminator included.
std::string ask(const char* command, unsigned size) {
  std::string answer(size, '\0');
  mciSendString(command, answer.data(), size);
  answer.resize(answer.find('\0'));
  return answer;
}

// The disc's identity: its length in milliseconds, at most 8 characters of it.
std::string discLength() {
  mciSendString("set cdaudio time format milliseconds wait");
  return ask("status cdaudio length wait", 15).substr(0, kIdentityLength);
}

int16_t trackCount() { return int16_t(std::atoi(ask("status cdaudio number of tracks wait", 20).c_str())); }

int16_t randomTrack(int16_t trackCount) { return int16_t(int32_t(trackCount) * Rand() / RAND_LIMIT + 1); }

}  // namespace

std::optional<std::string> CdStartingPoint(CdPlayer& cd, bool slideWindow) {
  using enum SettingReader;
  cd.CdPlayOrder = int16_t(ReadSettingNumber({Setting::PlayOrder, CdPlayer}));
  if (cd.CdPlayOrder == 0 || (slideWindow && CdStarted)) return std::nullopt;
  const unsigned resumeMode = ReadSettingNumber({Setting::ResumeMode, CdPlayer});
  cd.CdIdentity = ReadSettingText({Setting::CDIdent, CdPlayer}).substr(0, kIdentityLength);
  const std::string lastPosition = ReadSettingText({Setting::LastPosition, CdPlayer}).substr(0, kPositionLength);

  mciSendString("open cdaudio");
  const std::string tracks = ask("status cdaudio number of tracks wait", 20);
  const std::string length = discLength();
  mciSendString("close cdaudio");

  const bool discChanged = length != cd.CdIdentity;
  if (discChanged) cd.CdIdentity = length;
  cd.CdTrackCount = int16_t(std::atoi(tracks.c_str()));
  SRand(unsigned(std::time(nullptr)));
  const int16_t random = randomTrack(cd.CdTrackCount);

  if (lastPosition != "Empty" && resumeMode != 0 && !discChanged)
    return resumeMode == 2 ? lastPosition.substr(0, lastPosition.find(':')) : lastPosition;
  return cd.CdPlayOrder == 1 ? std::string("01") : std::to_string(random);
}

void PlayCdFrom(CdPlayer& cd, TWindowsObject& window, const std::string& from) {
  cd.CdCurrentTrack = int16_t(std::atoi(from.c_str()));
  mciSendString("open cdaudio");
  mciSendString("set cdaudio time format tmsf");
  const std::string command =
      cd.CdCurrentTrack < cd.CdTrackCount
          ? "play cdaudio from " + from + " to " + std::to_string(cd.CdCurrentTrack + 1) + " notify"
          : "play cdaudio from " + from + " notify";
  if (mciSendString(command, nullptr, 0, &window) == 0) {
    CdStarted = true;
    cd.StartedPlayback = true;
  }
  cd.CdDeviceId = mciGetDeviceID("cdaudio");
}

std::optional<std::string> CdNextPoint(CdPlayer& cd, MCIDEVICEID deviceId) {
  if (deviceId != cd.CdDeviceId) return std::nullopt;
  const std::string length = discLength();
  const bool discChanged = length != cd.CdIdentity;
  if (discChanged) {
    cd.CdIdentity = length;
    cd.CdTrackCount = trackCount();
  }
  if (cd.CdPlayOrder != 1) {
    cd.CdCurrentTrack = randomTrack(cd.CdTrackCount);
    return std::to_string(cd.CdCurrentTrack);
  }
  if (discChanged) return std::string("01");
  if (cd.CdCurrentTrack < cd.CdTrackCount) return std::to_string(++cd.CdCurrentTrack);
  return std::string("1");
}

void SaveAndStopCd(CdPlayer& cd) {
  if (cd.CdPlayOrder == 0 || !cd.StartedPlayback) return;
  mciSendString("set cdaudio time format tmsf");
  const std::string position = ask("status cdaudio position", 20);
  SettingsSave save;  // one step: a position is never kept with another disc's identity
  save.Set(Setting::LastPosition, position);
  save.Set(Setting::CDIdent, cd.CdIdentity);
  // Nobody asked for this save, and a show window closing (often the screen saver ending) is no
  // moment for a box. A file that cannot take it keeps the position and disc it last took.
  static_cast<void>(save.Commit());
  mciSendString("stop cdaudio");
  mciSendString("close cdaudio");
  cd.StartedPlayback = false;
}
