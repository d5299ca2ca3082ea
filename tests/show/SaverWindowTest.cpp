/*
 * Starts the program as a screen saver with "/s" and drives it by hand, one idle call at a time,
 * with a clock the tests move themselves. The first idle call shows nothing, and later ones load
 * entries, show them once the deadline has passed and move NextFile on in the settings file. Input
 * sent to the window either ends the program or is ignored. Several tests make more than one run:
 * app.reset() followed by settle() clears one away before the next, while the settings file
 * carries over.
 */
#include <QImage>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ShowFixture.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "windows/SaverWindow.h"

namespace {

class SaverWindowTest : public ShowFixture {
 protected:
  // Three flat colours, one for each entry, so a single pixel tells which picture is on the
  // screen. NextFile is left unset, which makes the first run begin with red.
  void colours() {
    library(0, "Colours", {picture("red.bmp", kRed), picture("green.bmp", kGreen), picture("blue.bmp", kBlue)});
    setting("Setup", "CurrentLibrary", "L0");
    setting("Setup", "Pictures", "1");
    setting("Setup", "AutoSize", "1");
  }
  TSaverWindow& startSaver() {
    startProgram("/s");
    EXPECT_NE(app->TheSaverWindow, nullptr);
    return *static_cast<TSaverWindow*>(app->TheSaverWindow);
  }
  // One idle call of the loop, as a show step.
  void idle() {
    {
      // The inner braces end the show step before settle() handles the events it caused.
      ShowStepScope step;
      app->IdleAction();
    }
    settle();
  }
  // The mask drops the alpha byte, so the result compares directly with kRed and the other
  // colours.
  uint32_t centre(TSaverWindow& saver) {
    const Bitmap& surface = saver.surface();
    return surface.pixel(surface.width() / 2, surface.height() / 2) & 0xFFFFFF;
  }
};

TEST_F(SaverWindowTest, CoversTheDesktopWithoutAFrame) {
  colours();
  TSaverWindow& saver = startSaver();
  EXPECT_EQ(saver.Title, "ScreenSaver.Lumavist");
  EXPECT_EQ(saver.Attr.Style, WS_POPUP);
  EXPECT_TRUE(saver.windowClass().background.hollow);
  const RECT desktop = GetDesktopRect();
  const RECT covered = saver.GetWindowRect();
  EXPECT_EQ(covered.left, desktop.left);
  EXPECT_EQ(covered.top, desktop.top);
  EXPECT_EQ(covered.width(), desktop.width());
  EXPECT_EQ(covered.height(), desktop.height());
}

// NextFile counts entries from 1. Once red, the first of three, has been taken, the file says 2
// for green.
TEST_F(SaverWindowTest, TheFirstIdleCallDoesNothingAndTheSecondShowsTheFirstPicture) {
  colours();
  TSaverWindow& saver = startSaver();
  idle();
  EXPECT_TRUE(!saver.Dib);
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "(none)");
  idle();
  EXPECT_EQ(centre(saver), kRed);
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "2");
}

// Covers both sides of the limit: 69 pixels from the starting point is ignored and 70 ends the
// saver. A held button, Shift or Ctrl makes the same move harmless, although pressing Shift or
// clicking ends the saver by itself.
TEST_F(SaverWindowTest, InputEndsTheSaverByTheRules) {
  colours();
  const int x = 300, y = 200;
  const Modifiers none, shift{true, false, false}, control{false, true, false};
  // The event is captured by value because the returned function runs later, when send() has long
  // returned.
  const auto send = [](Event event) { return [event](TSaverWindow& saver) { saver.Send(event); }; };
  const struct {
    const char* what;
    std::function<void(TSaverWindow&)> input;
    bool ends;
  } cases[] = {
      {"69 pixels right", send(MouseMove{{x + 69, y}, none, false}), false},
      {"69 pixels up", send(MouseMove{{x, y - 69}, none, false}), false},
      {"70 pixels right", send(MouseMove{{x + 70, y}, none, false}), true},
      {"70 pixels left", send(MouseMove{{x - 70, y}, none, false}), true},
      {"70 pixels down", send(MouseMove{{x, y + 70}, none, false}), true},
      {"70 pixels with a button held", send(MouseMove{{x + 70, y}, none, true}), false},
      {"70 pixels with Shift held", send(MouseMove{{x + 70, y}, shift, false}), false},
      {"70 pixels with Ctrl held", send(MouseMove{{x + 70, y}, control, false}), false},
      {"a key", send(KeyPress{KeyOf('A'), none, U'a'}), true},
      {"Shift alone", send(KeyPress{Key::Shift, shift, 0}), true},
      {"a system key", send(KeyPress{Key::Alt, {false, false, true}, 0}), true},
      {"the left button", send(Click{{x, y}, MouseButton::Left, false}), true},
      {"the right button", send(Click{{x, y}, MouseButton::Right, false}), true},
      {"the middle button", send(Click{{x, y}, MouseButton::Middle, false}), true},
      {"a key released", [](TSaverWindow& saver) { QTest::keyRelease(saver.host(), Qt::Key_A); }, false},
      {"deactivation", send(Activate{Activation::Window, false}), true},
      {"activation", send(Activate{Activation::Window, true}), false},
      {"another program active", send(Activate{Activation::Program, false}), true},
  };
  for (const auto& c : cases) {
    // Each case gets a program of its own, since an input that ends one run would hide the result
    // of the next.
    TSaverWindow& saver = startSaver();
    // Moves are measured from this point, so it is set by hand instead of depending on where the
    // pointer happens to be.
    saver.StartCursor = {x, y};
    c.input(saver);
    settle();
    EXPECT_EQ(programEnded(), c.ends) << c.what;
    app.reset();
    settle();
  }
}

// Sends real Qt events to the widget, where the test above hands most of its events straight to
// Send(), so the translation between the two is covered as well.
TEST_F(SaverWindowTest, KeysAndMovesFromTheScreenReachTheRules) {
  colours();
  TSaverWindow& moved = startSaver();
  QWidget* widget = moved.host();
  moved.StartCursor = {100, 100};
  // This is 50 pixels on each axis but about 70.7 in a straight line. The saver stays, which shows
  // that the axes are compared separately.
  QTest::mouseMove(widget, QPoint(150, 150));
  settle();
  EXPECT_FALSE(programEnded());
  // Back at the starting column but 71 pixels down, which is past the limit on one axis.
  QTest::mouseMove(widget, QPoint(100, 171));
  settle();
  EXPECT_TRUE(programEnded());
  app.reset();
  settle();

  TSaverWindow& pressed = startSaver();
  QTest::keyPress(pressed.host(), Qt::Key_Shift);
  settle();
  EXPECT_TRUE(programEnded());
}

TEST_F(SaverWindowTest, TheSystemsOwnScreenSaverCommandIsSwallowed) {
  colours();
  TSaverWindow& saver = startSaver();
  // True means that the saver has dealt with the command itself. Minimize gives false and is left
  // to the usual handling.
  EXPECT_TRUE(saver.Send(SysCommand{SystemCommand::ScreenSave}));
  EXPECT_FALSE(saver.Send(SysCommand{SystemCommand::Minimize}));
  settle();
  EXPECT_FALSE(programEnded());
}

TEST_F(SaverWindowTest, TheCursorWalksTheLibraryAcrossRuns) {
  colours();
  // Each run shows one picture and has loaded the next, which the next run does not show again.
  const uint32_t firstShown[] = {kRed, kBlue, kGreen, kRed};
  // Each run takes two entries and wraps after the third: red and green, then blue and red, then
  // green and blue, then red again. The first of each pair is the one on the screen when the
  // colour is checked.
  for (uint32_t expected : firstShown) {
    TSaverWindow& saver = startSaver();
    idle();
    idle();
    EXPECT_EQ(centre(saver), expected);
    // Loads the following entry without showing it, which moves NextFile on a second time in this
    // run.
    idle();
    saver.Send(KeyPress{Key::Space, {}, U' '});
    settle();
    ASSERT_TRUE(programEnded());
    app.reset();
    settle();
  }
}

TEST_F(SaverWindowTest, InputWaitingDuringAJpegMakesItsLoadGiveUpAndTheNextStepTakesTheFollowingEntry) {
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(QColor::fromRgb(kBlue));
  const std::string jpeg = (home.path() / "photo.jpg").string();
  ASSERT_TRUE(photo.save(QString::fromStdString(jpeg), "JPEG"));
  library(0, "Mixed", {jpeg, picture("red.bmp", kRed)});
  setting("Setup", "CurrentLibrary", "L0");
  setting("Setup", "Pictures", "1");
  setting("Setup", "AutoSize", "1");
  TSaverWindow& saver = startSaver();
  idle();
  // Makes input appear to be waiting while the next step loads the JPEG. It is cleared again
  // before the step after that, so that one can finish its load.
  QueueSyntheticInput(SyntheticInput::MouseMove);
  idle();
  ClearSyntheticInput();
  EXPECT_FALSE(saver.PictureReady);
  EXPECT_TRUE(!saver.Dib);
  idle();
  // The red picture is loaded but not yet on the screen, because the deadline has still to pass.
  EXPECT_TRUE(saver.PictureReady);
  now += 1001;  // the step that gave up re-armed the deadline
  idle();
  EXPECT_EQ(centre(saver), kRed);
}

// In an ordinary saver window a missing file is not passed over: one box naming the path appears
// and the program ends.
TEST_F(SaverWindowTest, AnEntryThatCannotBeOpenedClosesTheSaverAfterItsBox) {
  const std::string missing = (home.path() / "gone.bmp").string();
  library(0, "Colours", {missing});
  setting("Setup", "CurrentLibrary", "L0");
  startSaver();
  idle();
  idle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
  EXPECT_NE(boxes[0].text.find(missing), std::string::npos);
  EXPECT_TRUE(programEnded());
}

// An entry that gives no picture is passed over, and the next entry waits for the deadline: the
// show goes on at its own pace, and a library of nothing but bad entries does not keep the
// loop busy. Where no one can answer a box (a daemon's window), a missing file is passed over
// like the others.
TEST_F(SaverWindowTest, EntriesThatGiveNoPictureArePassedOverOneAtEachDeadline) {
  // A null content writes no file and only returns the path, which is how the missing entries are
  // made.
  const auto file = [&](const std::string& name, const char* content) {
    const std::string path = (home.path() / name).string();
    if (content) std::ofstream(path) << content;
    return path;
  };
  const struct {
    const char* what;
    std::vector<std::string> bad;
    bool inDaemonsWindow;
    // Boxes expected for each bad entry. Both bad entries are taken in a run, hence twice this
    // number in the check below.
    size_t boxesEach;
  } cases[] = {
      {"GIFs that are not GIFs", {file("one.gif", "not a picture"), file("two.gif", "\x89PNG\r\n")}, false, 1},
      {"damaged PNGs", {file("one.png", "\x89PNG\r\n"), file("two.png", "GIF89a")}, false, 0},
      {"missing files in a daemon's window", {file("gone.bmp", nullptr), file("lost.bmp", nullptr)}, true, 1},
  };
  for (const auto& c : cases) {
    boxes.clear();
    library(0, "Bad", {c.bad[0], c.bad[1], picture("red.bmp", kRed)});
    setting("Setup", "CurrentLibrary", "L0");
    // The case before moved the cursor on, so it is put back to the first bad entry.
    setting("Setup", "NextFile", "1");
    setting("Setup", "Pictures", "1");
    setting("Setup", "AutoSize", "1");
    TSaverWindow& saver = startSaver();
    // Marks the window as a daemon's before the first entry is loaded. Without it the missing file
    // would end the program, as in the test above.
    if (c.inDaemonsWindow) saver.Attr.ForeignParent = 1;
    idle();
    idle();
    EXPECT_EQ(settingInFile("Setup", "NextFile"), "2") << c.what;
    // The step asks the loop to rest until just past the deadline, the same moment the test later
    // sets the clock to.
    EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{saver.Deadline + 1}) << c.what;
    // The clock has not moved, so extra idle calls must not take another entry.
    for (int step = 0; step < 3; ++step) idle();
    EXPECT_EQ(settingInFile("Setup", "NextFile"), "2") << c.what << ": taken before the deadline";
    now = saver.Deadline + 1;
    idle();
    EXPECT_EQ(settingInFile("Setup", "NextFile"), "3") << c.what;
    EXPECT_EQ(boxes.size(), 2 * c.boxesEach) << c.what;
    // The deadline is read afresh, because the second bad entry has set a new one.
    now = saver.Deadline + 1;
    idle();
    EXPECT_EQ(centre(saver), kRed) << c.what;
    EXPECT_FALSE(programEnded()) << c.what;
    app.reset();
    settle();
  }
}

// A sound takes no time of the show: the entry after it is taken at the next step. A library of
// nothing but sounds (here with sound off, so none plays) rests after each whole round, as one
// of bad entries does, instead of keeping the loop busy.
TEST_F(SaverWindowTest, SoundsPassAtOnceUntilAWholeRoundFindsNoPicture) {
  // The files hold nothing but four letters, even the one ending in .mid, which is enough here
  // because sound is switched off.
  const auto sound = [&](const std::string& name) {
    const std::string path = (home.path() / name).string();
    std::ofstream(path) << "RIFF";
    return path;
  };
  const struct {
    const char* what;
    std::vector<std::string> entries;
    bool restsAfterTwoEntries;
  } cases[] = {
      {"a sound, then a picture", {sound("a.wav"), picture("red.bmp", kRed)}, false},
      {"nothing but sounds", {sound("a.wav"), sound("b.mid")}, true},
  };
  for (const auto& c : cases) {
    library(0, "Sounds", c.entries);
    setting("Setup", "CurrentLibrary", "L0");
    setting("Setup", "NextFile", "1");
    setting("Setup", "SoundEnabled", "0");
    TSaverWindow& saver = startSaver();
    idle();
    idle();
    // No rest is asked for after one sound, since the round of two entries is not finished and a
    // picture may still follow.
    EXPECT_EQ(app->TakeIdleQuiet(), std::nullopt) << c.what << ": the first sound waits";
    idle();
    // Two entries taken from a list of two bring the cursor from 1 through 2 and back to 1.
    EXPECT_EQ(settingInFile("Setup", "NextFile"), "1") << c.what;
    if (c.restsAfterTwoEntries) {
      EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{saver.Deadline + 1}) << c.what;
      for (int step = 0; step < 3; ++step) idle();
      EXPECT_EQ(settingInFile("Setup", "NextFile"), "1") << c.what << ": taken before the deadline";
      // Takes away what the waiting steps asked for, so the last check sees only the request of
      // the step at the new time.
      app->TakeIdleQuiet();
      now = saver.Deadline + 1;
      idle();
      EXPECT_EQ(settingInFile("Setup", "NextFile"), "2") << c.what;
      EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{saver.Deadline + 1}) << c.what << ": still a round of sounds";
    } else {
      // The picture was loaded by the step right after the sound, with the clock standing still.
      EXPECT_TRUE(saver.PictureReady) << c.what;
    }
    app.reset();
    settle();
  }
}

TEST_F(SaverWindowTest, AnEmptyLibraryShowsTheDesktopAndWaitsForInput) {
  library(0, "Nothing", {});
  setting("Setup", "CurrentLibrary", "L0");
  TSaverWindow& saver = startSaver();
  idle();
  // Discards the request left by the first idle call, so that the check sees the one from the next
  // call.
  app->TakeIdleQuiet();
  app->IdleAction();
  // An empty request carries no wake-up time, unlike the Deadline + 1 of a library whose entries
  // fail.
  EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{});
  EXPECT_TRUE(!saver.Dib);
  EXPECT_FALSE(programEnded());
}

TEST_F(SaverWindowTest, ClosingLeavesTheLastScreenAsTheWallpaperFileWhenChosen) {
  colours();
  const std::filesystem::path wallpaper = home.path() / "lumavist.bmp";
  // "0" has to come first: its check is that no wallpaper file exists, and the run with "1" leaves
  // one behind.
  for (const char* chosen : {"0", "1"}) {
    setting("Setup", "SetWallpaper", chosen);
    // Both runs must start at the first entry, because the final check expects red in the middle.
    setting("Setup", "NextFile", "1");
    TSaverWindow& saver = startSaver();
    idle();
    idle();
    // The size is read before the click, as the window is gone once the saver has ended.
    const int width = saver.GetClientRect().width(), height = saver.GetClientRect().height();
    saver.Send(Click{});
    settle();
    ASSERT_TRUE(programEnded());
    app.reset();
    settle();
    if (std::string(chosen) == "0") {
      EXPECT_FALSE(std::filesystem::exists(wallpaper));
      continue;
    }
    const QImage written(QString::fromStdString(wallpaper.string()), "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.width(), width);
    EXPECT_EQ(written.height(), height);
    EXPECT_EQ(written.pixel(width / 2, height / 2) & 0xFFFFFF, kRed);
  }
}

}  // namespace
