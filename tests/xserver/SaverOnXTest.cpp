#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "XSession.h"
#include "platform/profile/PrivateProfile.h"
#include "support/HalvesPicture.h"
#include "support/TempDirectory.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kRed = kHalvesTop, kBlue = kHalvesBottom;

// The built program as a screen saver on a real X server: a picture red above and blue below
// (so a picture upside down shows), shown without effects over the whole screen.
class SaverOnXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x && x.failure().empty()) GTEST_SKIP() << "no Xvfb";
    ASSERT_TRUE(x) << x.failure();
    const std::string path = WriteHalvesPicture(home.path());
    ASSERT_FALSE(path.empty());
    set("Libraries", "L0", "Halves");
    set("L0", "File0", path);
    set("Setup", "CurrentLibrary", "L0");
    set("Setup", "Pictures", "1");
    set("Setup", "AutoSize", "1");
    set("Effects", "SelectedEffects", " ");
  }
  void TearDown() override { endSaver(); }
  void set(const char* section, const char* key, const std::string& value) {
    ASSERT_TRUE(WritePrivateProfileString(section, key, value, "lumavist.ini"));
  }
  void startSaver(const std::map<QString, QString>& environment = {},
                  QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
    std::map<QString, QString> variables = environment;
    variables["LUMAVIST_HOME"] = QString::fromStdString(home.path().string());
    variables["XDG_CURRENT_DESKTOP"] = "";
    x.start(saver, LUMAVIST_BINARY_DIR "/lumavist", {"/s"}, variables, channels);
    ASSERT_EQ(saver.state(), QProcess::Running);
  }
  // The two entries that show a box: a file that is not there, and one that is not a GIF.
  struct BadEntry {
    const char* what;
    std::string path;
    const char* caption;
    std::string line;  // the box on one line
  };
  std::vector<BadEntry> badEntries() {
    const std::string missing = (home.path() / "gone.bmp").string(), broken = (home.path() / "broken.gif").string();
    std::ofstream(broken) << "not a picture";
    return {{"a missing file", missing, "LUMAVIST FILE ERROR",
             "LUMAVIST FILE ERROR: File " + missing +
                 " does not exist. You must either make the file available or remove it from the library.\n"},
            {"a file that is not a GIF", broken, "LUMAVIST ERROR",
             "LUMAVIST ERROR: " + broken + " is not a valid GIF file\n"}};
  }
  void endSaver() {
    if (saver.state() == QProcess::NotRunning) return;
    saver.kill();
    saver.waitForFinished();
  }
  bool showsHalves(unsigned long window, int width, int height) {
    return x.pixel(window, width / 2, height / 4) == kRed && x.pixel(window, width / 2, height * 3 / 4) == kBlue;
  }

  TempHome home;
  XSession x{640, 480};
  QProcess saver;
};

TEST_F(SaverOnXTest, AKeyEndsTheShowAndTheLastScreenStaysAsTheRootsBackground) {
  set("Setup", "SetWallpaper", "1");
  // The server's own saver would blank the screen after one second without input.
  XSetScreenSaver(x.display(), 1, 0, PreferBlanking, AllowExposures);
  XSync(x.display(), False);
  startSaver();
  ASSERT_TRUE(waitUntil([&] { return showsHalves(x.root(), 640, 480); }, 20s)) << "the picture never showed";
  XResetScreenSaver(x.display());
  XSync(x.display(), False);
  std::this_thread::sleep_for(2500ms);
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  ASSERT_TRUE(XScreenSaverQueryInfo(x.display(), x.root(), info));
  EXPECT_NE(info->state, ScreenSaverOn) << "the server's saver came on over the show";
  XFree(info);

  ASSERT_TRUE(x.run("xdotool", {"key", "space"}));
  ASSERT_TRUE(saver.waitForFinished(10000));
  EXPECT_EQ(saver.exitCode(), 0);
  EXPECT_TRUE(showsHalves(x.root(), 640, 480)) << "the root does not show the last screen";
  EXPECT_NE(x.rootPixmapProperty("_XROOTPMAP_ID"), 0u);
  EXPECT_EQ(x.rootPixmapProperty("_XROOTPMAP_ID"), x.rootPixmapProperty("ESETROOT_PMAP_ID"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "lumavist.bmp"));
}

TEST_F(SaverOnXTest, AsADaemonsHackItDrawsInTheGivenWindowAndEndsCleanlyOnSigterm) {
  const Window daemonWindow = XCreateSimpleWindow(x.display(), x.root(), 0, 0, 320, 240, 0, 0, 0);
  XMapWindow(x.display(), daemonWindow);
  XSync(x.display(), False);
  startSaver({{"XSCREENSAVER_WINDOW", QString("0x%1").arg(daemonWindow, 0, 16)}});
  ASSERT_TRUE(waitUntil([&] { return showsHalves(daemonWindow, 320, 240); }, 20s)) << "nothing drawn in the window";

  saver.terminate();
  ASSERT_TRUE(saver.waitForFinished(10000));
  EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(saver.exitCode(), 0);
}

// The saver is kept above every other window; the box of a bad entry comes above it all the same,
// with the cursor the saver hides, and once it is answered the saver ends (the box took its
// activation).
TEST_F(SaverOnXTest, ABadEntrysBoxComesAboveTheSaverWithTheCursorAndItsAnswerEndsTheSaver) {
  for (const BadEntry& bad : badEntries()) {
    set("L0", "File0", bad.path);
    set("Setup", "NextFile", "1");
    startSaver();
    std::vector<XSession::ManagedWindow> stack;
    const auto place = [&](const std::string& title) {
      for (size_t i = 0; i < stack.size(); ++i)
        if (stack[i].title == title) return int(i);
      return -1;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
          stack = x.stacking();
          return place(bad.caption) >= 0 && place("ScreenSaver.Lumavist") >= 0;
        },
        20s))
        << bad.what << ": no box beside the saver";
    EXPECT_GT(place(bad.caption), place("ScreenSaver.Lumavist")) << bad.what << ": the box opened below the saver";
    const QString box = QString::number(stack[size_t(place(bad.caption))].id);
    ASSERT_TRUE(x.run("xdotool", {"mousemove", "--window", box, "20", "20"}));
    EXPECT_TRUE(waitUntil([&] { return x.cursorVisible(); }, 5s)) << bad.what << ": no cursor over the box";
    // Once more with the pointer on the box: a window manager that restacks the saver later (on
    // its activation, into its full-screen layer) keeps the box above it.
    stack = x.stacking();
    EXPECT_GT(place(bad.caption), place("ScreenSaver.Lumavist")) << bad.what << ": the saver came over the box";
    EXPECT_EQ(saver.state(), QProcess::Running) << bad.what << ": ended before the box was answered";

    ASSERT_TRUE(x.run("xdotool", {"windowactivate", "--sync", box, "key", "Return"}));
    EXPECT_TRUE(saver.waitForFinished(10000)) << bad.what << ": the saver goes on after the box";
    EXPECT_EQ(saver.exitCode(), 0) << bad.what;
    endSaver();
  }
}

// A hack can take no input: a bad entry's box is a line on standard error instead, and the show
// goes on with the next entry.
TEST_F(SaverOnXTest, AsADaemonsHackABadEntryIsALineOnStandardErrorAndTheShowGoesOn) {
  const Window daemonWindow = XCreateSimpleWindow(x.display(), x.root(), 0, 0, 320, 240, 0, 0, 0);
  XMapWindow(x.display(), daemonWindow);
  XSync(x.display(), False);
  for (const BadEntry& bad : badEntries()) {
    set("L0", "File0", bad.path);
    set("L0", "File1", (home.path() / "halves.bmp").string());
    set("Setup", "NextFile", "1");
    XClearWindow(x.display(), daemonWindow);
    XSync(x.display(), False);
    startSaver({{"XSCREENSAVER_WINDOW", QString("0x%1").arg(daemonWindow, 0, 16)}}, QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([&] { return showsHalves(daemonWindow, 320, 240); }, 20s)) << bad.what << ": no next picture";
    EXPECT_EQ(saver.state(), QProcess::Running) << bad.what;
    for (const XSession::ManagedWindow& window : x.stacking()) EXPECT_NE(window.title, bad.caption) << bad.what;
    saver.terminate();
    ASSERT_TRUE(saver.waitForFinished(5000));
    EXPECT_TRUE(saver.readAllStandardError().toStdString().find(bad.line) != std::string::npos) << bad.what;
  }
}

// The sound and CD libraries, with the audio stack they pull in, are loaded only when a show
// first plays a sound or the CD, and the HEIF, TIFF and JPEG XL libraries only for a picture of
// theirs; a show of other pictures alone never maps them.
TEST_F(SaverOnXTest, AShowOfPicturesAloneMapsNoSoundCdOrPictureFormatLibrary) {
  startSaver();
  ASSERT_TRUE(waitUntil([&] { return showsHalves(x.root(), 640, 480); }, 20s)) << "the picture never showed";
  std::ifstream maps("/proc/" + std::to_string(saver.processId()) + "/maps");
  std::stringstream mapped;
  mapped << maps.rdbuf();
  ASSERT_NE(mapped.str().find("libQt6Gui"), std::string::npos) << "the program's mappings were not read";
  for (const char* library : {"libSDL2", "libcdio", "libfluidsynth", "libheif", "libtiff", "libjxl"})
    EXPECT_EQ(mapped.str().find(library), std::string::npos) << library << " is mapped";
}

}  // namespace
