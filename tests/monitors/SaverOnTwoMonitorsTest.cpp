#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <tuple>

#include "TwoMonitors.h"
#include "platform/profile/PrivateProfile.h"
#include "support/HalvesPicture.h"
#include "support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kRed = kHalvesTop, kBlue = kHalvesBottom;

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The built program as a screen saver on a desktop of two monitors, showing a picture red above
// and blue below without effects, stretched over the picture area it is given.
class SaverOnTwoMonitorsTest : public ::testing::TestWithParam<TwoMonitors::Layout> {
 protected:
  void SetUp() override {
    if (!TwoMonitors::installed()) GTEST_SKIP() << "Xvfb or openbox is not installed";
    ASSERT_TRUE(desktop) << desktop.failure();
    ASSERT_TRUE(WriteHalvesSaverLibrary(home.path(), true));
  }
  void TearDown() override {
    if (saver.state() == QProcess::NotRunning) return;
    saver.kill();
    saver.waitForFinished();
  }
  // Red across the monitor's upper quarter and blue across its lower: the picture over the whole
  // monitor, from its own top to its own bottom.
  bool showsHalves(const TwoMonitors::Monitor& monitor) const {
    for (const int x : {monitor.width / 16, monitor.width / 2, monitor.width * 15 / 16})
      if (desktop.pixel(monitor, x, monitor.height / 4) != kRed ||
          desktop.pixel(monitor, x, monitor.height * 3 / 4) != kBlue)
        return false;
    return true;
  }
  // What the monitors show at the points showsHalves looks at, for a failure's message.
  std::string shown() const {
    std::string text;
    char colour[16];
    for (const TwoMonitors::Monitor& monitor : desktop.monitors()) {
      text += "\nmonitor at " + std::to_string(monitor.x) + "," + std::to_string(monitor.y) + ":";
      for (const int y : {monitor.height / 4, monitor.height * 3 / 4})
        for (const int x : {monitor.width / 16, monitor.width / 2, monitor.width * 15 / 16}) {
          std::snprintf(colour, sizeof colour, " %06X", desktop.pixel(monitor, x, y));
          text += colour;
        }
    }
    return text;
  }
  bool everyMonitorShowsHalves() const {
    for (const TwoMonitors::Monitor& monitor : desktop.monitors())
      if (!showsHalves(monitor)) return false;
    return true;
  }

  TempHome home;
  TwoMonitors desktop{GetParam()};
  QProcess saver;
};

// Each monitor shows the show over all of it (the window manager giving the activation to each new
// window of the saver ends nothing); a key ends the saver, and the screen it leaves, every monitor's
// picture in its place, stays as the desktop's background.
TEST_P(SaverOnTwoMonitorsTest, EveryMonitorShowsThePicturesAndKeepsThemAsTheWallpaper) {
  desktop.start(saver, LUMAVIST_BINARY_DIR "/lumavist", {"/s"},
                {{"LUMAVIST_HOME", QString::fromStdString(home.path().string())}, {"XDG_CURRENT_DESKTOP", ""}});
  ASSERT_EQ(saver.state(), QProcess::Running);
  ASSERT_TRUE(waitUntil([&] { return everyMonitorShowsHalves() || saver.state() != QProcess::Running; }, 20s))
      << shown();
  ASSERT_EQ(saver.state(), QProcess::Running) << "the saver ended by itself";
  ASSERT_TRUE(everyMonitorShowsHalves()) << shown();

  QProcess key;
  desktop.start(key, "xdotool", {"key", "space"}, {});
  ASSERT_TRUE(key.waitForFinished(10000));
  ASSERT_TRUE(saver.waitForFinished(10000)) << "the key did not end the saver";
  EXPECT_EQ(saver.exitCode(), 0);
  EXPECT_TRUE(everyMonitorShowsHalves()) << "the wallpaper lost a monitor's picture:" << shown();
}

INSTANTIATE_TEST_SUITE_P(Layouts, SaverOnTwoMonitorsTest,
                         ::testing::Values(TwoMonitors::Layout::XineramaScreens, TwoMonitors::Layout::RandrMonitors),
                         [](const ::testing::TestParamInfo<TwoMonitors::Layout>& layout) {
                           return layout.param == TwoMonitors::Layout::XineramaScreens ? "XineramaScreens"
                                                                                       : "RandrMonitors";
                         });

// On monitors side by side (the RandR layout, whose second monitor starts at x = 640), the second
// monitor's window measures the pointer's movement in the screen's coordinates from where the
// pointer stood when the saver started: 69 pixels do not end the saver, 70 do.
class SaverMovementOnTheSecondMonitorTest : public SaverOnTwoMonitorsTest {
 protected:
  static constexpr uint32_t kGreen = 0x00FF00;  // in no picture of the show

  bool pointerTo(int x, int y) {
    QProcess move;
    desktop.start(move, "xdotool", {"mousemove", QString::number(x), QString::number(y)}, {});
    return move.waitForFinished(10000) && move.exitCode() == 0;
  }
  // The monitor's window draws a part of itself again once it is uncovered: the saver has taken
  // every event that came before the uncovering, and goes on.
  bool drawsAgain(const TwoMonitors::Monitor& monitor) {
    const int at = monitor.height / 8;  // in the picture's red half
    return desktop.exposeAgain(monitor, at, at, 32, kGreen) &&
           waitUntil(
               [&] { return saver.state() != QProcess::Running || desktop.pixel(monitor, at + 16, at + 16) == kRed; },
               20s) &&
           saver.state() == QProcess::Running;
  }
};

TEST_P(SaverMovementOnTheSecondMonitorTest, ASmallMovementGoesOnALargerOneEndsTheSaver) {
  const TwoMonitors::Monitor second = desktop.monitors().at(1);
  const QPoint start(second.x + second.width / 2, second.y + second.height / 2);
  ASSERT_TRUE(pointerTo(start.x(), start.y()));
  // Its last screen left as the wallpaper would show where its window had gone.
  ASSERT_TRUE(WritePrivateProfileString("Setup", "SetWallpaper", "0", "lumavist.ini"));
  desktop.start(saver, LUMAVIST_BINARY_DIR "/lumavist", {"/s"},
                {{"LUMAVIST_HOME", QString::fromStdString(home.path().string())}, {"XDG_CURRENT_DESKTOP", ""}});
  ASSERT_TRUE(waitUntil([&] { return everyMonitorShowsHalves() || saver.state() != QProcess::Running; }, 20s))
      << shown();
  ASSERT_EQ(saver.state(), QProcess::Running) << "the saver ended by itself";

  ASSERT_TRUE(pointerTo(start.x() + 69, start.y()));
  // Twice: a close asked for by the movement would be done before the second uncovering.
  EXPECT_TRUE(drawsAgain(second) && drawsAgain(second)) << "69 pixels ended the saver";
  ASSERT_TRUE(pointerTo(start.x() + 70, start.y()));
  ASSERT_TRUE(saver.waitForFinished(10000)) << "70 pixels did not end the saver";
  EXPECT_EQ(saver.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(SideBySide, SaverMovementOnTheSecondMonitorTest,
                         ::testing::Values(TwoMonitors::Layout::RandrMonitors));

}  // namespace
