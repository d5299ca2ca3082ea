#include <gtest/gtest.h>

#include <QCoreApplication>

#include "display/DisplayWindow.h"
#include "media/CdPlayer.h"
#include "platform/system/Random.h"
#include "platform/ui/Application.h"
#include "settings/Settings.h"
#include "support/MciLog.h"
#include "support/TempDirectory.h"

namespace {

using Commands = std::vector<std::string>;

const Commands kReadDisc = {
    "open cdaudio",
    "status cdaudio number of tracks wait",
    "set cdaudio time format milliseconds wait",
    "status cdaudio length wait",
    "close cdaudio",
};

Commands playing(const std::string& play) {
  return {"open cdaudio", "set cdaudio time format tmsf", play + " [to window]"};
}

Commands operator+(Commands first, const Commands& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class ShowWindow : public TDisplayWindow {
 public:
  ShowWindow() : TDisplayWindow(nullptr, "show") {
    Attr.Style = WS_POPUP;
    Attr.W = 32;
    Attr.H = 24;
  }
};

// A show on a disc of 12 tracks, 3 692 000 ms long, that the settings remember.
class CdPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CdStarted = false;
    log.answers["status cdaudio number of tracks wait"] = "12";
    log.answers["status cdaudio length wait"] = "3692000";
    log.answers["status cdaudio position"] = "03:01:02:03";
    settings({{Setting::PlayOrder, "1"}, {Setting::CDIdent, "3692000"}});
  }
  void TearDown() override {
    for (ShowWindow* window : windows) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void settings(std::initializer_list<std::pair<Setting, const char*>> values) {
    for (const auto& [setting, value] : values) ASSERT_TRUE(WriteSetting(setting, value));
  }
  // A show window set up as a slide window (or the screen saver's) sets itself up.
  ShowWindow& start(bool slideWindow = true) {
    auto* window = new ShowWindow();
    EXPECT_TRUE(app.MakeWindow(window));
    windows.push_back(window);
    window->StartCd(slideWindow);
    return *window;
  }
  void endOfPlay(ShowWindow& window, unsigned device = MciLog::kCdId) {
    window.Send(TMessage{MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, device});
  }

  TempHome home;
  TApplication app{"test", "", SW_SHOWNORMAL};
  MciLog log;
  std::vector<ShowWindow*> windows;
};

TEST_F(CdPlayerTest, ASequenceReadsTheDiscThenPlaysTrackByTrackAndComesRoundAfterTheLast) {
  ShowWindow& window = start();
  EXPECT_EQ(log.take(), kReadDisc + playing("play cdaudio from 01 to 2 notify"));
  EXPECT_TRUE(CdStarted);
  EXPECT_EQ(window.Cd.CdDeviceId, MciLog::kCdId);

  for (int track = 2; track <= 11; ++track) endOfPlay(window);
  log.take();
  endOfPlay(window);
  EXPECT_EQ(log.take(), (Commands{"set cdaudio time format milliseconds wait", "status cdaudio length wait"} +
                         playing("play cdaudio from 12 notify")));
  endOfPlay(window);
  EXPECT_EQ(log.take().back(), "play cdaudio from 1 to 2 notify [to window]");
}

struct Resume {
  const char* resumeMode;
  const char* lastPosition;
  const char* identity;
  const char* playOrder;
  const char* play;
};

TEST_F(CdPlayerTest, TheStartResumesOnlyOnTheSameDiscAsTheModeSays) {
  const Resume cases[] = {
      {"1", "05:02:10:33", "3692000", "1", "play cdaudio from 05:02:10:33 to 6 notify"},
      {"7", "05:02:10:33", "3692000", "1", "play cdaudio from 05:02:10:33 to 6 notify"},
      {"2", "05:02:10:33", "3692000", "1", "play cdaudio from 05 to 6 notify"},
      {"2", "12:00:01:00", "3692000", "1", "play cdaudio from 12 notify"},
      {"0", "05:02:10:33", "3692000", "1", "play cdaudio from 01 to 2 notify"},
      {"1", "05:02:10:33", "2811000", "1", "play cdaudio from 01 to 2 notify"},
      {"1", "Empty", "3692000", "1", "play cdaudio from 01 to 2 notify"},
  };
  for (const Resume& resume : cases) {
    settings({{Setting::ResumeMode, resume.resumeMode},
              {Setting::LastPosition, resume.lastPosition},
              {Setting::CDIdent, resume.identity},
              {Setting::PlayOrder, resume.playOrder}});
    start(false);
    EXPECT_EQ(log.take().back(), std::string(resume.play) + " [to window]")
        << "mode " << resume.resumeMode << ", " << resume.lastPosition << " on " << resume.identity;
  }
}

TEST_F(CdPlayerTest, RandomOrderDrawsEachTrackFromTheRunTimeGenerator) {
  settings({{Setting::PlayOrder, "2"}, {Setting::ResumeMode, "1"}, {Setting::CDIdent, "1"}});
  ShowWindow& window = start();
  const std::string first = log.take().back();
  EXPECT_TRUE(first.starts_with("play cdaudio from ")) << first;
  const int track = std::atoi(first.c_str() + 18);
  EXPECT_GE(track, 1);
  EXPECT_LE(track, 12);

  SRand(4242);
  const int expected = 12 * Rand() / 32768 + 1;
  SRand(4242);
  endOfPlay(window);
  const std::string next = log.take().back();
  EXPECT_EQ(next, expected < 12 ? "play cdaudio from " + std::to_string(expected) + " to " +
                                      std::to_string(expected + 1) + " notify [to window]"
                                : "play cdaudio from 12 notify [to window]");
  EXPECT_EQ(window.Cd.CdCurrentTrack, expected);
}

TEST_F(CdPlayerTest, PlayOrderZeroSendsNothingAtTheStartNorAtTheEnd) {
  settings({{Setting::PlayOrder, "0"}});
  ShowWindow& window = start();
  window.SaveAndStopCd();
  EXPECT_TRUE(log.commands.empty());
  EXPECT_FALSE(CdStarted);
}

TEST_F(CdPlayerTest, OnlyTheFirstSlideWindowOfTheRunStartsTheCdAndOnlyItStopsIt) {
  ShowWindow& first = start();
  log.take();
  ShowWindow& second = start();
  EXPECT_TRUE(log.take().empty()) << "the CD plays already";
  second.SaveAndStopCd();
  EXPECT_TRUE(log.take().empty()) << "the second window leaves the first one's music alone";

  first.SaveAndStopCd();
  EXPECT_EQ(log.take(),
            (Commands{"set cdaudio time format tmsf", "status cdaudio position", "stop cdaudio", "close cdaudio"}));
  EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), "03:01:02:03");
  EXPECT_EQ(ReadSettingText({Setting::CDIdent, SettingReader::CdPlayer}), "3692000");

  start();
  EXPECT_TRUE(log.take().empty()) << "a slide window opened after the first has closed";
  start(false);
  EXPECT_FALSE(log.take().empty()) << "the screen saver does not look at CdStarted";
}

TEST_F(CdPlayerTest, AFailedPlayNeitherStartsTheCdNorMakesTheWindowStopIt) {
  log.results["play cdaudio from 01 to 2 notify"] = MCIERR_DEVICE_NOT_READY;
  ShowWindow& window = start();
  EXPECT_FALSE(CdStarted);
  log.take();
  window.SaveAndStopCd();
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), "Empty");
}

TEST_F(CdPlayerTest, ADiscChangedDuringTheShowRestartsAtTheFirstTrackWithItsOwnTrackCount) {
  ShowWindow& window = start();
  endOfPlay(window);
  log.take();
  log.answers["status cdaudio length wait"] = "2811000";
  log.answers["status cdaudio number of tracks wait"] = "3";
  endOfPlay(window);
  EXPECT_EQ(log.take(), (Commands{"set cdaudio time format milliseconds wait", "status cdaudio length wait",
                                  "status cdaudio number of tracks wait"} +
                         playing("play cdaudio from 01 to 2 notify")));
  EXPECT_EQ(window.Cd.CdIdentity, "2811000");
  endOfPlay(window);
  endOfPlay(window);
  EXPECT_EQ(log.take().back(), "play cdaudio from 3 notify [to window]");
}

TEST_F(CdPlayerTest, NotificationsOfAnotherDeviceAreIgnored) {
  ShowWindow& window = start();
  log.take();
  endOfPlay(window, MciLog::kCdId + 1);
  EXPECT_TRUE(log.commands.empty());
}

TEST_F(CdPlayerTest, TheIdentityIsCutToEightCharacters) {
  log.answers["status cdaudio length wait"] = "1234567890";
  settings({{Setting::CDIdent, "12345678"}, {Setting::ResumeMode, "1"}, {Setting::LastPosition, "02:00:00:10"}});
  ShowWindow& window = start();
  EXPECT_EQ(log.take().back(), "play cdaudio from 02:00:00:10 to 3 notify [to window]") << "the same disc";
  EXPECT_EQ(window.Cd.CdIdentity, "12345678");
}

TEST_F(CdPlayerTest, NoDiscMeansEmptyAnswersAndAPlayOfTheWholeDisc) {
  log.answers.clear();
  ShowWindow& window = start();
  EXPECT_EQ(window.Cd.CdTrackCount, 0);
  EXPECT_EQ(log.take().back(), "play cdaudio from 01 notify [to window]");
}

}  // namespace
