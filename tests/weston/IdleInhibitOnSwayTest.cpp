#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "SessionSaverService.h"
#include "ShowFiles.h"
#include "SwayDesktop.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// The built program on a compositor that offers the idle-inhibit protocol (sway; Weston 10 does
// not), with no X display, seen through what the compositor tells of its window.
class IdleInhibitOnSwayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop.missing().empty()) GTEST_SKIP() << desktop.missing();
    ASSERT_TRUE(desktop) << desktop.failure();
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WritePhotos(home, QSize(100, 75)));
    WriteShowSettings(home, false);
  }
  void TearDown() override { end(); }

  // With no session bus, so that there is no screen-saver service to ask instead, unless the
  // test names one.
  void start(const QStringList& arguments, const QString& bus = {}) {
    QProcessEnvironment environment;
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("LUMAVIST_TESTING", "1");
    environment.insert("XDG_CURRENT_DESKTOP", "");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.isEmpty() ? "unix:path=" + home.filePath("no-bus") : bus);
    if (const QString leaks = qEnvironmentVariable("LSAN_OPTIONS"); !leaks.isEmpty())
      environment.insert("LSAN_OPTIONS", leaks + ":fast_unwind_on_malloc=0");
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    desktop.start(program, LUMAVIST_BINARY_DIR "/lumavist", arguments, environment);
    ASSERT_EQ(program.state(), QProcess::Running);
  }
  void end() {
    if (program.state() == QProcess::NotRunning) return;
    program.kill();
    program.waitForFinished();
  }
  // Polls, answering the test's own bus, until the program shows that many windows, all in that
  // state, the program has ended or twenty seconds have passed.
  bool waitForWindows(bool fullScreen, bool inhibiting, size_t count = 1) {
    return waitUntil(
               [&] {
                 QCoreApplication::processEvents();
                 if (program.state() != QProcess::Running) return true;
                 const std::vector<QJsonObject> windows = desktop.windowsOf(program.processId());
                 return windows.size() == count &&
                        std::all_of(windows.begin(), windows.end(), [&](const QJsonObject& window) {
                          return (window["fullscreen_mode"].toInt() == 1) == fullScreen &&
                                 window["inhibit_idle"].toBool() == inhibiting &&
                                 (window["idle_inhibitors"]["application"].toString() == "enabled") == inhibiting;
                        });
               },
               20s) &&
           program.state() == QProcess::Running;
  }

  explicit IdleInhibitOnSwayTest(int outputs = 1) : desktop(800, 600, outputs) {}

  SwayDesktop desktop;
  QTemporaryDir home, runtime;
  QProcess program;
};

// Where the session offers no screen-saver service, the saver and a full-screen show inhibit
// idling through the compositor while they run; a show in a window does not.
TEST_F(IdleInhibitOnSwayTest, TheSaverAndAFullScreenShowInhibitIdlingWhileTheyRun) {
  start({"-W", "photos"});
  EXPECT_TRUE(waitForWindows(false, false)) << "-W";
  ASSERT_TRUE(desktop.xdotool({"key", "f"}));
  EXPECT_TRUE(waitForWindows(true, true)) << "F";
  ASSERT_TRUE(desktop.xdotool({"key", "Escape"}));
  EXPECT_TRUE(waitForWindows(false, false)) << "back in a window";
  end();

  start({"-F", "photos"});
  EXPECT_TRUE(waitForWindows(true, true)) << "-F";
  end();

  start({"/s"});
  EXPECT_TRUE(waitForWindows(true, true)) << "/s";
  ASSERT_TRUE(desktop.xdotool({"key", "space"}));
  EXPECT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
}

// Where it offers one, the service holds the desktop's saver off, and the compositor is not asked.
TEST_F(IdleInhibitOnSwayTest, TheSessionsServiceIsAskedInsteadWhereItIsOffered) {
  if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
  SessionSaverService service;
  ASSERT_EQ(service.failure(), "");
  start({"/s"}, service.address());
  // The saver asks before its window shows; from then on nothing asks the compositor.
  EXPECT_TRUE(waitUntil(
      [&] {
        QCoreApplication::processEvents();
        return program.state() != QProcess::Running || service.holds().size() == 1;
      },
      20s));
  EXPECT_TRUE(waitForWindows(true, false));
}

// Each output the saver covers is held: the compositor holds the outputs that inhibiting windows
// stand on.
class IdleInhibitOnTwoSwayOutputsTest : public IdleInhibitOnSwayTest {
 protected:
  IdleInhibitOnTwoSwayOutputsTest() : IdleInhibitOnSwayTest(2) {}
};

TEST_F(IdleInhibitOnTwoSwayOutputsTest, TheSaverInhibitsIdlingOnEveryOutput) {
  start({"/s"});
  EXPECT_TRUE(waitForWindows(true, true, 2));
  std::set<QString> outputs;
  for (const QJsonObject& window : desktop.windowsOf(program.processId())) outputs.insert(window["output"].toString());
  EXPECT_EQ(outputs.size(), 2U);
}

}  // namespace
