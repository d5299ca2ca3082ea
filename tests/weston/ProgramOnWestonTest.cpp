#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SessionBus.h"
#include "SessionSaverService.h"
#include "ShowFiles.h"
#include "WestonDesktop.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// The built program on a Wayland desktop (Weston), as Qt's wayland platform runs it, with no X
// display to fall back on; seen through what Weston shows.
class ProgramOnWestonTest : public ::testing::Test {
 protected:
  explicit ProgramOnWestonTest(int outputs = 1) : desktop(800, 600, outputs) {}

  void SetUp() override {
    if (!desktop.missing().empty()) GTEST_SKIP() << desktop.missing();
    ASSERT_TRUE(desktop) << desktop.failure();
    ASSERT_TRUE(home.isValid());
    // Of the output's shape, so that enlarged to fit each covers a full screen exactly.
    ASSERT_TRUE(WritePhotos(home, QSize(desktop.width() / 8, desktop.height() / 8)));
  }
  void TearDown() override {
    if (program.state() == QProcess::NotRunning) return;
    program.kill();
    program.waitForFinished();
  }

  void start(const QStringList& arguments, const QProcessEnvironment& added = {}) {
    WriteShowSettings(home, setsWallpaper);
    QProcessEnvironment environment;
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("LUMAVIST_TESTING", "1");
    environment.insert("XDG_CURRENT_DESKTOP", "");
    // Under the leak checker: the Wayland client libraries have no frame pointers, so only a full
    // unwind names them in a leak's stack, where the suppressions find them.
    if (const QString leaks = qEnvironmentVariable("LSAN_OPTIONS"); !leaks.isEmpty())
      environment.insert("LSAN_OPTIONS", leaks + ":fast_unwind_on_malloc=0");
    environment.insert(added);
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    desktop.start(program, LUMAVIST_BINARY_DIR "/lumavist", arguments, environment);
    ASSERT_EQ(program.state(), QProcess::Running);
  }
  // Polls until `done` holds, the program has ended or twenty seconds have passed (a loaded
  // machine can keep Weston waiting).
  bool waitFor(const std::function<bool()>& done) {
    return waitUntil([&] { return program.state() != QProcess::Running || done(); }, 20s) &&
           program.state() == QProcess::Running;
  }
  // The program's one window, once Weston shows it.
  std::optional<WestonDesktop::View> window() {
    const auto windows = desktop.windows(int(program.processId()));
    return windows.size() == 1 ? std::optional(windows.front()) : std::nullopt;
  }
  // The program's window is full screen on the whole output, panel included, and shows this
  // colour all over it.
  bool coversTheOutput(uint32_t rgb) {
    const std::optional<WestonDesktop::View> shown = window();
    return shown && shown->fullScreen && shown->rect == QRect(0, 0, desktop.width(), desktop.height()) &&
           ColourCovering(desktop.grab(), desktop.pointer()) == rgb;
  }
  // The smallest rectangle holding every pixel of that colour.
  static QRect boundsOf(const QImage& screen, uint32_t rgb) {
    QRect bounds;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if ((screen.pixel(x, y) & 0xFFFFFF) == rgb) bounds |= QRect(x, y, 1, 1);
    return bounds;
  }
  void screenshot(const std::string& name) {
    desktop.screenshot(std::string(LUMAVIST_BINARY_DIR) + "/weston-" + name + ".png");
  }

  bool setsWallpaper = false;
  WestonDesktop desktop;
  QTemporaryDir home;
  QProcess program;
};

TEST_F(ProgramOnWestonTest, TheMainDialogShowsInAWindowOnTheOutput) {
  start({});
  std::optional<WestonDesktop::View> dialog;
  EXPECT_TRUE(waitFor([&] {
    dialog = window();
    if (!dialog || dialog->title != "Lumavist" || dialog->fullScreen) return false;
    // Drawn: the dialog's face, not the background, in the middle of its window.
    const QImage screen = desktop.grab();
    return (screen.pixel(dialog->rect.center()) & 0xFFFFFF) != WestonDesktop::kBackground;
  }));
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(QRect(0, WestonDesktop::kPanelHeight, desktop.width(), desktop.height()).contains(dialog->rect))
      << "at " << dialog->rect.x() << ", " << dialog->rect.y() << ", " << dialog->rect.width() << " x "
      << dialog->rect.height();
  screenshot("main-dialog");
}

TEST_F(ProgramOnWestonTest, ASlideWindowShowsThePictureInItsWindow) {
  start({"-W", "photos"});
  // The picture enlarged to fit: red across the window's width or height, inside it.
  std::optional<WestonDesktop::View> slide;
  QRect red;
  EXPECT_TRUE(waitFor([&] {
    slide = window();
    if (!slide || slide->title != "photos" || slide->fullScreen) return false;
    red = boundsOf(desktop.grab(), kRed);
    return slide->rect.contains(red) && red.width() > slide->rect.width() / 2;
  })) << "red at "
      << red.x() << ", " << red.y() << ", " << red.width() << " x " << red.height();
  screenshot("slide-window");
}

// The user drags the window's corner to a shape taller than 4:3; the window takes the 4:3 shape
// of the new width (the picture, of the output's 4:3 shape, then fills its area, which it would
// not in a taller one).
TEST_F(ProgramOnWestonTest, AWindowResizedByItsCornerIsCorrectedToFourByThree) {
  start({"-W", "photos"});
  std::optional<WestonDesktop::View> slide;
  ASSERT_TRUE(waitFor([&] {
    slide = window();
    return slide && slide->title == "photos" && boundsOf(desktop.grab(), kRed).width() > slide->rect.width() / 2;
  }));
  // Weston moves its pointer by the X pointer's steps, held inside the output: from the far corner
  // to the near one it comes to (0, 0), and from there it follows the X pointer.
  ASSERT_TRUE(
      desktop.xdotool({"mousemove", QString::number(desktop.width() - 1), QString::number(desktop.height() - 1)}));
  ASSERT_TRUE(desktop.xdotool({"mousemove", "0", "0"}));
  const QPoint corner = slide->rect.bottomRight() - QPoint(1, 1);  // on the window's edge
  ASSERT_TRUE(desktop.xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())}));
  // The pointer's image at the corner shows who has the pointer there. The shell's image over its
  // panel stays until the program sets its own: only once the program's shows at the corner does
  // the shell's image there tell that the resize has begun, and does the press go to the program.
  const auto atCornerImageOf = [&](const std::function<bool(int)>& whose) {
    return waitFor([&] {
      int imageOf = 0;
      return desktop.pointer(&imageOf).contains(corner) && whose(imageOf);
    });
  };
  const int programId = int(program.processId());
  ASSERT_TRUE(atCornerImageOf([&](int id) { return id == programId; })) << "the program has no pointer at its corner";
  ASSERT_TRUE(desktop.xdotool({"mousedown", "1"}));
  ASSERT_TRUE(atCornerImageOf([&](int id) { return id != 0 && id != programId; })) << "no resize began";
  const QPoint to = corner - QPoint(slide->rect.width() / 2, 20);
  ASSERT_TRUE(desktop.xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())}));
  ASSERT_TRUE(desktop.xdotool({"mouseup", "1"}));
  QRect red;
  EXPECT_TRUE(waitFor([&] {
    slide = window();
    red = boundsOf(desktop.grab(), kRed);
    // The picture area's width and the bottom of the window, within its edge, in the 4:3 shape.
    return slide && slide->rect.width() < desktop.width() / 2 && slide->rect.contains(red) &&
           red.width() >= slide->rect.width() - 8 && slide->rect.bottom() - red.bottom() <= 4 &&
           std::abs(red.width() * 3 - red.height() * 4) <= 4;
  })) << "red at "
      << red.x() << ", " << red.y() << ", " << red.width() << " x " << red.height();
  screenshot("four-by-three");
}

// -F, and F in a shown window (the Full Scrn button's way), in the shell's full-screen state:
// over the panel too; Escape brings the window back.
TEST_F(ProgramOnWestonTest, FullScreenCoversTheWholeOutputPanelIncluded) {
  start({"-F", "photos"});
  EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); })) << "-F";
  screenshot("full-screen-option");
  ASSERT_TRUE(desktop.xdotool({"key", "Escape"}));
  EXPECT_TRUE(waitFor([&] {
    const std::optional<WestonDesktop::View> slide = window();
    return slide && slide->rect.width() < desktop.width();
  })) << "Escape";
  ASSERT_TRUE(desktop.xdotool({"key", "f"}));
  EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); })) << "F";
}

TEST_F(ProgramOnWestonTest, TheSaverCoversTheWholeOutputPanelIncludedAndEndsOnInput) {
  const struct {
    const char* what;
    std::vector<QStringList> input;
  } inputs[] = {
      {"a key", {{"key", "space"}}},
      {"a click", {{"click", "1"}}},
      // The saver learns where the pointer stands from the first movement over it. Weston moves
      // its pointer by the X pointer's steps (300 pixels each, from the middle), held inside the
      // output: whichever of the first two the saver starts from, a step of 300 follows.
      {"a movement", {{"mousemove", "100", "300"}, {"mousemove", "400", "300"}, {"mousemove", "100", "300"}}},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.what);
    start({"/s"});
    EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); }));
    screenshot("saver");
    for (const QStringList& arguments : input.input) ASSERT_TRUE(desktop.xdotool(arguments));
    ASSERT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
  }
}

// Another window taking the keyboard ends it too.
TEST_F(ProgramOnWestonTest, TheSaverEndsWhenAnotherWindowIsActivated) {
  if (QStandardPaths::findExecutable("weston-flower").isEmpty()) GTEST_SKIP() << "weston-flower is not installed";
  start({"/s"});
  EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); }));
  QProcess other;
  desktop.start(other, "weston-flower", {}, {});
  EXPECT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
  EXPECT_EQ(program.exitCode(), 0);
  other.kill();
  other.waitForFinished();
}

// The desktop's own saver waits while the screen saver or a full-screen show runs, and only then.
TEST_F(ProgramOnWestonTest, TheSaverAndAFullScreenShowHoldTheDesktopsSaverOffWhileTheyRun) {
  if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
  SessionSaverService service;
  ASSERT_EQ(service.failure(), "");
  QProcessEnvironment session;
  session.insert("DBUS_SESSION_BUS_ADDRESS", service.address());
  // The service answers the program's calls from the test's loop.
  const auto answering = [&](const std::function<bool()>& done) {
    return waitFor([&] {
      QCoreApplication::processEvents();
      return done();
    });
  };
  start({"-F", "photos"}, session);
  EXPECT_TRUE(answering([&] { return coversTheOutput(kRed) && service.holds().size() == 1; })) << "-F";
  ASSERT_TRUE(desktop.xdotool({"key", "Escape"}));
  EXPECT_TRUE(answering([&] { return service.holds().empty(); })) << "back in a window";
  ASSERT_TRUE(desktop.xdotool({"key", "f"}));
  EXPECT_TRUE(answering([&] { return service.holds().size() == 1; })) << "F";
  program.terminate();
  EXPECT_TRUE(waitUntil(
      [&] {
        QCoreApplication::processEvents();
        return program.state() == QProcess::NotRunning;
      },
      20s));
  EXPECT_TRUE(service.holds().empty()) << "after the show";

  start({"/s"}, session);
  EXPECT_TRUE(answering([&] { return coversTheOutput(kRed) && service.holds().size() == 1; })) << "/s";
  ASSERT_TRUE(desktop.xdotool({"key", "space"}));
  EXPECT_TRUE(waitUntil(
      [&] {
        QCoreApplication::processEvents();
        return program.state() == QProcess::NotRunning;
      },
      20s));
  EXPECT_TRUE(service.holds().empty()) << "after the saver";
}

// With no root window, the saver's last screen becomes the wallpaper through the desktop's own
// setting (GNOME's here, kept in a key file of the test's own).
TEST_F(ProgramOnWestonTest, TheSaversLastScreenBecomesTheWallpaperThroughGnomesSetting) {
  QProcessEnvironment gnome;
  gnome.insert("XDG_CURRENT_DESKTOP", "GNOME");
  gnome.insert("GSETTINGS_BACKEND", "keyfile");
  gnome.insert("XDG_CONFIG_HOME", home.filePath("config"));
  QProcess gsettings;
  gsettings.setProcessEnvironment([&] {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(gnome);
    return environment;
  }());
  const auto setting = [&](const QString& key) {
    gsettings.start("gsettings", {"get", "org.gnome.desktop.background", key});
    return gsettings.waitForFinished(20000) && gsettings.exitCode() == 0
               ? QString::fromUtf8(gsettings.readAllStandardOutput().trimmed())
               : QString();
  };
  if (QStandardPaths::findExecutable("gsettings").isEmpty() || setting("picture-uri").isEmpty())
    GTEST_SKIP() << "gsettings or GNOME's desktop schemas are not installed";
  setsWallpaper = true;
  start({"/s"}, gnome);
  EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); }));
  ASSERT_TRUE(desktop.xdotool({"key", "space"}));
  ASSERT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
  const QString wallpaper = home.filePath("lumavist.bmp");
  const QImage written(wallpaper);
  ASSERT_FALSE(written.isNull()) << "no " << wallpaper.toStdString();
  EXPECT_EQ(written.size(), QSize(desktop.width(), desktop.height()));
  EXPECT_EQ(written.pixel(desktop.width() / 2, desktop.height() / 2) & 0xFFFFFF, kRed);
  const std::string uri = "'" + QUrl::fromLocalFile(wallpaper).toString().toStdString() + "'";
  EXPECT_EQ(setting("picture-uri").toStdString(), uri);
  EXPECT_EQ(setting("picture-uri-dark").toStdString(), uri);
}

// Xfce's setting, kept by its own settings daemon (xfconfd, started by a session bus of the
// test's own) in the test's home: every monitor's last image of the desktop's channel becomes the
// saver's last screen, and the channel's other settings are left alone.
TEST_F(ProgramOnWestonTest, TheSaversLastScreenBecomesTheWallpaperThroughXfcesSetting) {
  for (const char* program : {"xfconf-query", "dbus-daemon"})
    if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is not installed";
  QProcessEnvironment xfce;
  xfce.insert("XDG_CONFIG_HOME", home.filePath("config"));
  const SessionBus bus([&] {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert(xfce);
    return environment;
  }());
  ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
  xfce.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
  xfce.insert("XDG_CURRENT_DESKTOP", "XFCE");
  const auto xfconf = [&](const QStringList& arguments) {
    QProcess query;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert(xfce);
    query.setProcessEnvironment(environment);
    query.start("xfconf-query", QStringList{"--channel", "xfce4-desktop"} << arguments);
    return query.waitForFinished(20000) && query.exitCode() == 0
               ? std::optional(QString::fromUtf8(query.readAllStandardOutput().trimmed()))
               : std::nullopt;
  };
  const QStringList lastImages{"/backdrop/screen0/monitorWL-1/workspace0/last-image",
                               "/backdrop/screen0/monitorWL-1/workspace1/last-image"};
  const QString style = "/backdrop/screen0/monitorWL-1/workspace0/image-style";
  for (const QString& property : lastImages)
    ASSERT_TRUE(xfconf({"--create", "--property", property, "--type", "string", "--set", "/before.png"}));
  ASSERT_TRUE(xfconf({"--create", "--property", style, "--type", "int", "--set", "5"}));
  setsWallpaper = true;
  start({"/s"}, xfce);
  EXPECT_TRUE(waitFor([&] { return coversTheOutput(kRed); }));
  ASSERT_TRUE(desktop.xdotool({"key", "space"}));
  ASSERT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
  const QString wallpaper = home.filePath("lumavist.bmp");
  EXPECT_EQ(QImage(wallpaper).pixel(desktop.width() / 2, desktop.height() / 2) & 0xFFFFFF, kRed);
  for (const QString& property : lastImages)
    EXPECT_EQ(xfconf({"--property", property}), wallpaper) << property.toStdString();
  EXPECT_EQ(xfconf({"--property", style}), "5");
}

class ProgramOnTwoOutputsTest : public ProgramOnWestonTest {
 protected:
  ProgramOnTwoOutputsTest() : ProgramOnWestonTest(2) {}
};

TEST_F(ProgramOnTwoOutputsTest, TheSaverCoversEveryOutputFullScreenAndEndsOnInput) {
  start({"/s"});
  std::vector<WestonDesktop::View> covering;
  EXPECT_TRUE(waitFor([&] {
    covering = desktop.windows(int(program.processId()));
    if (covering.size() != 2) return false;
    for (int output = 0; output < 2; ++output) {
      const QRect rect(output * desktop.width(), 0, desktop.width(), desktop.height());
      if (std::none_of(covering.begin(), covering.end(),
                       [&](const WestonDesktop::View& view) { return view.fullScreen && view.rect == rect; }))
        return false;
    }
    return ColourCovering(desktop.grab(), desktop.pointer()) == kRed;
  })) << covering.size()
      << " windows";
  screenshot("saver-two-outputs");
  ASSERT_TRUE(desktop.xdotool({"key", "space"}));
  ASSERT_TRUE(program.waitForFinished(20000)) << "the saver goes on";
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
