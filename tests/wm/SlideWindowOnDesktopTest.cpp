/*
 * Checks slide windows by the pixels and window data read back from the private desktop: full
 * screen, the way back, first placement and resizing. The first four tests start a show through
 * the fixture and then poll with runUntil, because the window manager answers a request later than
 * it is made. The last test drives the program's own loop instead, with two shows open at once.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "SlideWindowOnDesktop.h"
#include "platform/system/TickCount.h"

namespace {

enum : int { kFullScreen = 106 };

TEST_F(SlideWindowOnDesktopTest, AShowStartedInFullScreenCoversTheScreen) {
  show({screenShaped("red.bmp", kRed)}, false, true);
  // An ASSERT that fails inside show() returns from show() alone, so the test has to look for the
  // failure itself.
  if (HasFatalFailure()) return;
  EXPECT_TRUE(runUntil([&] { return screenIs(kRed); }));
  screenshot("full-screen-start");
}

TEST_F(SlideWindowOnDesktopTest, FullScrnAndBackDrawTheShownPictureForEachSize) {
  // Manual advance keeps red on show; green is there to be noticed if the wrong picture is drawn.
  show({screenShaped("red.bmp", kRed), screenShaped("green.bmp", kGreen)}, true, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(runUntil([&] { return slideOnScreen().id && centredIn(kRed, pictureAreaOnScreen()); }));
  ASSERT_TRUE(slide()->PictureReady) << "the look-ahead has the next picture";
  click(*slide(), kFullScreen);
  EXPECT_TRUE(runUntil([&] { return screenIs(kRed); })) << "the shown picture, not the next";
  screenshot("full-scrn");

  QTest::mouseClick(slide()->host(), Qt::LeftButton, {}, QPoint(desktop().width() / 2, desktop().height() / 2));
  EXPECT_TRUE(runUntil([&] {
    // The flag is the program's own and can change before the window manager has shrunk the
    // window, so the width on the screen is checked too.
    return !slide()->FullScreen && slideOnScreen().client.width < desktop().width() &&
           centredIn(kRed, pictureAreaOnScreen());
  }));
  screenshot("full-scrn-back");
}

TEST_F(SlideWindowOnDesktopTest, TheFirstWindowStandsWhollyOnTheScreen) {
  show({screenShaped("red.bmp", kRed)}, true, true);
  if (HasFatalFailure()) return;
  // A frame.top above 0 shows that the window has been framed. The frame's own edges must lie on
  // the screen as well: with a frame.top of 20, client.y has to be at least 20.
  const auto standsWhollyOnScreen = [&] {
    const XDesktop::ManagedWindow window = slideOnScreen();
    const XDesktop::Rect area = pictureAreaOnScreen();
    return window.id && window.frame.top > 0 && window.client.y >= window.frame.top &&
           window.client.x >= window.frame.left && window.client.bottom() + window.frame.bottom <= desktop().height() &&
           window.client.right() + window.frame.right <= desktop().width() && centredIn(kRed, area);
  };
  const bool stands = runUntil(standsWhollyOnScreen);
  const XDesktop::ManagedWindow window = slideOnScreen();
  EXPECT_TRUE(stands) << "client " << window.client.width << " x " << window.client.height << " at " << window.client.x
                      << ", " << window.client.y << ", frame " << window.frame.left << " " << window.frame.top << " "
                      << window.frame.right << " " << window.frame.bottom;
  screenshot("first-window");
}

TEST_F(SlideWindowOnDesktopTest, ResizesAreCorrectedToFourByThreeOnceEach) {
  show({screenShaped("red.bmp", kRed)}, true, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(runUntil([&] { return slideOnScreen().id && centredIn(kRed, pictureAreaOnScreen()); }));
  QWidget* window = slide()->host();
  const struct {
    int width, height;
    int correctedHeight;
  } resizes[] = {
      {400, 400, 326},  // 400 / (4/3) truncates to 299, and the bar's 27 rows come on top
      {640, 506, 506},  // already of that shape (640 / r truncates to 479): left as it is
      {400, 400, 326},  // so the next resize is corrected again
  };
  for (const auto& resize : resizes) {
    // This only asks for a size. Waiting below for the corrected one keeps a correction from
    // running into the next resize.
    window->resize(resize.width, resize.height);
    EXPECT_TRUE(runUntil([&] {
      const XDesktop::ManagedWindow onScreen = slideOnScreen();
      return onScreen.client.width == resize.width && onScreen.client.height == resize.correctedHeight &&
             centredIn(kRed, pictureAreaOnScreen());
    })) << resize.width
        << " x " << resize.height << " became " << slideOnScreen().client.width << " x "
        << slideOnScreen().client.height;
  }
}

// The loop as the program runs it, on the real clock: a manual show waiting for the user beside
// an automatic one of one second.
TEST_F(SlideWindowOnDesktopTest, AManualShowDoesNotHoldUpAnAutomaticOneInTheRealLoop) {
  SetTickCountSource({});
  library(0, "Desk", {picture("red.bmp", kRed), picture("green.bmp", kGreen)});
  setting("MainSetup", "DisplayInterval", "1");
  startProgram();
  // The mode is chosen before each Start, so slide(0) is the manual show and slide(1) the
  // automatic one.
  click(mainDialog(), MainDialogControl::ManualAdvance);
  click(mainDialog(), MainDialogControl::Start);
  click(mainDialog(), MainDialogControl::AutomaticAdvance);
  click(mainDialog(), MainDialogControl::Start);
  ASSERT_EQ(openSlides(), 2);
  bool gaveUp = false;
  // The limit is a Qt timer, so it goes off only while the loop below handles events.
  QTimer::singleShot(20000, [&] { gaveUp = true; });
  while (!gaveUp && shownColour(*slide(1)) != kGreen) app->Rest(app->RunOnce());
  EXPECT_FALSE(gaveUp) << "the automatic show stood still";
  EXPECT_EQ(shownColour(*slide(0)), kRed);
}

}  // namespace
