#include <gtest/gtest.h>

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
    const std::string path = WriteHalvesPicture(home.path());
    ASSERT_FALSE(path.empty());
    for (const auto& [section, key, value] : {std::tuple{"Libraries", "L0", std::string("Halves")},
                                              {"L0", "File0", path},
                                              {"Setup", "CurrentLibrary", "L0"},
                                              {"Setup", "Pictures", "1"},
                                              {"Setup", "AutoSize", "1"},
                                              {"Setup", "SetWallpaper", "1"},
                                              {"Effects", "SelectedEffects", " "}})
      ASSERT_TRUE(WritePrivateProfileString(section, key, value, "lumavist.ini"));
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

}  // namespace
