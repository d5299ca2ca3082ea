/*
 * Drives the CD playing of show windows against a simulated disc and compares the commands it
 * receives. A test stores settings, opens a window through start(), which calls StartCd, and takes
 * the logged calls. Ending a play with cd.finish() makes the window choose the next track, and
 * SaveAndStopCd stores the position before stopping. Windows of one test share log.media, whose
 * cdStarted flag decides whether another slide window may start the music.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "display/DisplayWindow.h"
#include "media/CdPlayer.h"
#include "platform/system/Random.h"
#include "platform/ui/Application.h"
#include "settings/Settings.h"
#include "support/MediaLog.h"
#include "support/TempDirectory.h"

namespace {

using Calls = std::vector<std::string>;

// "open cdaudio", "status cdaudio number of tracks wait", "set cdaudio time format milliseconds
// wait", "status cdaudio length wait", "close cdaudio".
const Calls kReadDisc = {"track count", "length"};

// Lets an expected list be written as the disc reading followed by what comes after it.
Calls operator+(Calls first, const Calls& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class ShowWindow : public TDisplayWindow {
 public:
  explicit ShowWindow(ShowMedia& media) : TDisplayWindow(nullptr, "show", media) {
    Attr.Style = WS_POPUP;
    Attr.W = 32;
    Attr.H = 24;
  }
};

// A show on a disc of 12 tracks, 3 692 000 ms long, that the settings remember.
class CdPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cd.tracks = 12;
    // Equal to the stored CDIdent below, so the disc counts as the remembered one unless a test
    // changes either.
    cd.length = 3692000;
    cd.position = CdTrackPosition{3, 1, 2, 3};
    settings({{Setting::PlayOrder, "1"}, {Setting::CDIdent, "3692000"}});
  }
  void TearDown() override {
    // Windows have to go while app and log still exist, since they use log.media. No event loop
    // runs here, so deferred deletions are carried out by hand.
    for (ShowWindow* window : windows) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void settings(std::initializer_list<std::pair<Setting, const char*>> values) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    for (const auto& [setting, value] : values) ASSERT_TRUE(WriteSetting(setting, value));
  }
  // A show window set up as a slide window (or the screen saver's) sets itself up.
  ShowWindow& start(bool slideWindow = true) {
    auto* window = new ShowWindow(log.media);
    EXPECT_TRUE(app.MakeWindow(window));
    // The fixture owns the window from here on; a test that deletes one itself must take it out of
    // this list first.
    windows.push_back(window);
    window->StartCd(slideWindow);
    return *window;
  }

  TempHome home;
  TApplication app{"test", "", SW_SHOWNORMAL};
  MediaLog log;
  // Refers into log, which must therefore be declared before it.
  CdLog& cd = log.cd;
  std::vector<ShowWindow*> windows;
};

TEST_F(CdPlayerTest, ASequenceReadsTheDiscThenPlaysTrackByTrackAndComesRoundAfterTheLast) {
  start();
  // "play cdaudio from 01 to 2 notify"
  EXPECT_EQ(cd.take(), kReadDisc + Calls{"play from 01:00:00:00 to 2"});
  EXPECT_TRUE(log.media.cdStarted);
  ASSERT_TRUE(cd.playing) << "the play tells of its end";

  // Track 1 is playing, so ten ends bring the player to track 11. The next end starts track 12,
  // which has no following track and so no "to", and the one after that returns to track 1.
  for (int track = 2; track <= 11; ++track) cd.finish();
  cd.take();
  cd.finish();
  // "play cdaudio from 12 notify"
  EXPECT_EQ(cd.take(), (Calls{"length", "play from 12:00:00:00"}));
  cd.finish();
  EXPECT_EQ(cd.take().back(), "play from 01:00:00:00 to 2");
}

struct Resume {
  const char* resumeMode;
  const char* lastPosition;
  const char* identity;
  const char* playOrder;
  const char* play;  // "play cdaudio from 05:02:10:33 to 6 notify" and so on
};

// Modes 1 and 7 resume at the exact position, mode 2 at the start of its track, mode 0 not at all.
// A short position is filled up with zeros, so "5:2" becomes 05:02:00:00. Another identity or the
// text "Empty" leads back to track 1.
TEST_F(CdPlayerTest, TheStartResumesOnlyOnTheSameDiscAsTheModeSays) {
  const Resume cases[] = {
      {"1", "05:02:10:33", "3692000", "1", "play from 05:02:10:33 to 6"},
      {"7", "05:02:10:33", "3692000", "1", "play from 05:02:10:33 to 6"},
      {"2", "05:02:10:33", "3692000", "1", "play from 05:00:00:00 to 6"},
      {"2", "12:00:01:00", "3692000", "1", "play from 12:00:00:00"},
      {"1", "5:2", "3692000", "1", "play from 05:02:00:00 to 6"},
      {"0", "05:02:10:33", "3692000", "1", "play from 01:00:00:00 to 2"},
      {"1", "05:02:10:33", "2811000", "1", "play from 01:00:00:00 to 2"},
      {"1", "Empty", "3692000", "1", "play from 01:00:00:00 to 2"},
  };
  for (const Resume& resume : cases) {
    settings({{Setting::ResumeMode, resume.resumeMode},
              {Setting::LastPosition, resume.lastPosition},
              {Setting::CDIdent, resume.identity},
              {Setting::PlayOrder, resume.playOrder}});
    // Started as the screen saver does, because after the first case cdStarted would keep a slide
    // window from playing.
    start(false);
    EXPECT_EQ(cd.take().back(), resume.play)
        << "mode " << resume.resumeMode << ", " << resume.lastPosition << " on " << resume.identity;
  }
}

TEST_F(CdPlayerTest, RandomOrderDrawsEachTrackFromTheRunTimeGenerator) {
  // An identity that is not this disc's rules out resuming, so the first track is drawn at random
  // too.
  settings({{Setting::PlayOrder, "2"}, {Setting::ResumeMode, "1"}, {Setting::CDIdent, "1"}});
  ShowWindow& window = start();
  const std::string first = cd.take().back();
  EXPECT_TRUE(first.starts_with("play from ")) << first;
  // Skips the ten characters of "play from "; atoi then stops at the colon.
  const int track = std::atoi(first.c_str() + 10);
  EXPECT_GE(track, 1);
  EXPECT_LE(track, 12);

  SRand(4242);
  // Multiplying before dividing spreads draws of 0 to 32767 over the tracks: 12 * 32767 / 32768 +
  // 1 is 12, and a draw of 0 gives 1.
  const int expected = 12 * Rand() / 32768 + 1;
  // The line above used up one draw, so the generator is seeded again for the player to get the
  // same number.
  SRand(4242);
  cd.finish();
  const std::string next = cd.take().back();
  const std::string from = "play from " + CdLog::text({expected});
  EXPECT_EQ(next, expected < 12 ? from + " to " + std::to_string(expected + 1) : from);
  EXPECT_EQ(window.Cd.CdCurrentTrack, expected);
}

TEST_F(CdPlayerTest, PlayOrderZeroSendsNothingAtTheStartNorAtTheEnd) {
  settings({{Setting::PlayOrder, "0"}});
  ShowWindow& window = start();
  window.SaveAndStopCd();
  EXPECT_TRUE(cd.calls.empty());
  EXPECT_FALSE(log.media.cdStarted);
}

TEST_F(CdPlayerTest, OnlyTheFirstSlideWindowOfTheRunStartsTheCdAndOnlyItStopsIt) {
  ShowWindow& first = start();
  cd.take();
  ShowWindow& second = start();
  EXPECT_TRUE(cd.take().empty()) << "the CD plays already";
  // The second window did not start the music, so stopping it sends no command and the first
  // window's play goes on.
  second.SaveAndStopCd();
  EXPECT_TRUE(cd.take().empty()) << "the second window leaves the first one's music alone";

  first.SaveAndStopCd();
  // "set cdaudio time format tmsf", "status cdaudio position", "stop cdaudio", "close cdaudio"
  EXPECT_EQ(cd.take(), (Calls{"position", "stop"}));
  EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), "03:01:02:03");
  EXPECT_EQ(ReadSettingText({Setting::CDIdent, SettingReader::CdPlayer}), "3692000");

  // Stopping does not allow a later slide window to start the music again.
  start();
  EXPECT_TRUE(cd.take().empty()) << "a slide window opened after the first has closed";
  start(false);
  EXPECT_FALSE(cd.take().empty()) << "the screen saver does not look at cdStarted";
}

TEST_F(CdPlayerTest, AFailedPlayNeitherStartsTheCdNorMakesTheWindowStopIt) {
  cd.playable = false;
  ShowWindow& window = start();
  EXPECT_FALSE(log.media.cdStarted);
  cd.take();
  window.SaveAndStopCd();
  EXPECT_TRUE(cd.take().empty());
  // Nothing was started, so no position is saved over the old value.
  EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), "Empty");
}

// A stored position that names no point on any disc is a play that fails.
TEST_F(CdPlayerTest, ALastPositionThatIsNoPositionStartsNothing) {
  for (const char* stored : {"5:x", "1:2:3:4:5", ":05", "-1", "05:"}) {
    // Each round can start a slide window because none of the earlier ones set cdStarted.
    settings({{Setting::ResumeMode, "1"}, {Setting::LastPosition, stored}});
    ShowWindow& window = start();
    // The disc is read, but no play command follows.
    EXPECT_EQ(cd.take(), kReadDisc) << stored;
    EXPECT_FALSE(log.media.cdStarted) << stored;
    EXPECT_FALSE(window.Cd.StartedPlayback) << stored;
  }
}

TEST_F(CdPlayerTest, ADiscChangedDuringTheShowRestartsAtTheFirstTrackWithItsOwnTrackCount) {
  ShowWindow& window = start();
  cd.finish();
  cd.take();
  cd.length = 2811000;
  cd.tracks = 3;
  // The length is read at each end of a play. A different one makes the player read the track
  // count again and begin at track 1 instead of going on to track 3.
  cd.finish();
  EXPECT_EQ(cd.take(), (Calls{"length", "track count", "play from 01:00:00:00 to 2"}));
  EXPECT_EQ(window.Cd.CdIdentity, "2811000");
  // Two ends lead to track 3, now the last one, so its play has no "to".
  cd.finish();
  cd.finish();
  EXPECT_EQ(cd.take().back(), "play from 03:00:00:00");
}

// The end of a play goes to the window that started it through its queue: after the window has
// gone it reaches nobody.
TEST_F(CdPlayerTest, AnEndAfterTheWindowHasGoneReachesNobody) {
  ShowWindow& window = start();
  cd.take();
  // Taken out before the delete, or TearDown would delete it a second time.
  std::erase(windows, &window);
  delete &window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  cd.finish();
  EXPECT_TRUE(cd.calls.empty());
}

TEST_F(CdPlayerTest, TheIdentityIsCutToEightCharacters) {
  // Ten digits, cut to "12345678". The stored identity has the same eight, so the disc is
  // recognised and the position resumed.
  cd.length = 1234567890;
  settings({{Setting::CDIdent, "12345678"}, {Setting::ResumeMode, "1"}, {Setting::LastPosition, "02:00:00:10"}});
  ShowWindow& window = start();
  EXPECT_EQ(cd.take().back(), "play from 02:00:00:10 to 3") << "the same disc";
  EXPECT_EQ(window.Cd.CdIdentity, "12345678");
}

TEST_F(CdPlayerTest, NoDiscMeansNoAnswersAndAPlayOfTheWholeDisc) {
  cd.tracks.reset();
  cd.length.reset();
  cd.position.reset();
  ShowWindow& window = start();
  EXPECT_EQ(window.Cd.CdTrackCount, 0);
  EXPECT_EQ(window.Cd.CdIdentity, "");
  // With a track count of 0 there is no next track to stop at, so the play is open-ended.
  EXPECT_EQ(cd.take().back(), "play from 01:00:00:00");
  window.SaveAndStopCd();
  EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), "");
}

}  // namespace
