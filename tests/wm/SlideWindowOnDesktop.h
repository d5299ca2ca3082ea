#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "XDesktop.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/MessageQueue.h"
#include "resources/Dialog5.h"
#include "show/ShowFixture.h"
#include "windows/SlideWindow.h"

// Slide windows on a screen that a window manager runs: it frames, places and resizes them when
// it chooses, later than the program asks. What is checked is what the user sees on the screen.
class SlideWindowOnDesktopTest : public ShowFixture {
 protected:
  void SetUp() override {
    RequireDesktop();
    if (IsSkipped() || HasFatalFailure()) return;
    ShowFixture::SetUp();
  }

  XDesktop& desktop() { return *XDesktop::instance(); }

  // A picture of the screen's own shape, so that enlarged to fit it covers a full screen exactly.
  std::string screenShaped(const std::string& name, uint32_t rgb) {
    return picture(name, rgb, desktop().width() / 8, desktop().height() / 8);
  }

  // One picture library shown enlarged to fit, in the given modes, without effects.
  void show(const std::vector<std::string>& entries, bool windowed, bool automatic) {
    library(0, "Desk", entries);
    setting("MainSetup", "AutoSize", "1");
    setting("MainSetup", "DisplayMode", windowed ? "1" : "0");
    setting("MainSetup", "UpdateMode", automatic ? "1" : "0");
    setting("MainSetup", "DisplayInterval", "1");
    startProgram();
    // The user presses Start once the main dialog stands framed on the screen.
    ASSERT_TRUE(runUntil([&] {
      const auto windows = desktop().windows(QCoreApplication::applicationPid());
      return !windows.empty() && windows.front().frame.top > 0;
    }));
    // As in the program's loop, the show's first step comes at once, before the window manager
    // has answered.
    QTest::mouseClick(control(mainDialog(), MainDialogControl::Start), Qt::LeftButton);
    ASSERT_NE(slide(), nullptr);
    for (int call = 0; call <= TSaverApplication::kIdleCallsBetweenServices; ++call) {
      ShowStepScope step;
      app->IdleAction();
    }
  }

  // Lets the window manager and the shows run, as the program's loop would, until `done` holds
  // or twenty seconds have passed (a loaded machine can keep the window manager waiting).
  bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
      serve();
      if (done()) return true;
      QThread::msleep(10);
    }
    return false;
  }

  // The managed window of the slide window.
  XDesktop::ManagedWindow slideOnScreen() {
    for (const XDesktop::ManagedWindow& window : desktop().windows(QCoreApplication::applicationPid()))
      if (window.title == "Desk") return window;
    return {};
  }

  // The smallest rectangle holding every pixel of that colour inside `within` of the screen.
  static XDesktop::Rect boundsOf(const QImage& screen, uint32_t rgb, const XDesktop::Rect& within) {
    int left = within.right(), top = within.bottom(), right = within.x - 1, bottom = within.y - 1;
    for (int y = std::max(within.y, 0); y < std::min(within.bottom(), screen.height()); ++y)
      for (int x = std::max(within.x, 0); x < std::min(within.right(), screen.width()); ++x)
        if ((screen.pixel(x, y) & 0xFFFFFF) == rgb) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return {left, top, right - left + 1, bottom - top + 1};
  }

  XDesktop::Rect wholeScreen() { return {0, 0, desktop().width(), desktop().height()}; }

  bool screenIs(uint32_t rgb) {
    const XDesktop::Rect screen = wholeScreen();
    const XDesktop::Rect shown = boundsOf(desktop().grab(), rgb, screen);
    return shown.x == 0 && shown.y == 0 && shown.width == screen.width && shown.height == screen.height && slide() &&
           slide()->FullScreen;
  }

  // The picture area of the slide window as it stands on the screen.
  XDesktop::Rect pictureAreaOnScreen() {
    const XDesktop::ManagedWindow window = slideOnScreen();
    const int bar = slide()->ToolbarHeight + 1;
    return {window.client.x, window.client.y + bar, window.client.width, window.client.height - bar};
  }

  // The colour fills the picture area's width or its height and stands in its middle.
  bool centredIn(uint32_t rgb, const XDesktop::Rect& area) {
    const XDesktop::Rect shown = boundsOf(desktop().grab(), rgb, area);
    if (shown.width <= 0 || area.width <= 0) return false;
    const bool fillsWidth = shown.x == area.x && shown.width == area.width;
    const bool fillsHeight = shown.y == area.y && shown.height == area.height;
    const bool centredAcross = std::abs((shown.x - area.x) - (area.right() - shown.right())) <= 1;
    const bool centredDown = std::abs((shown.y - area.y) - (area.bottom() - shown.bottom())) <= 1;
    return (fillsWidth || fillsHeight) && centredAcross && centredDown;
  }

  void screenshot(const std::string& name) {
    desktop().screenshot(std::string(LUMAVIST_BINARY_DIR) + "/wm-" + std::to_string(desktop().width()) + "x" +
                         std::to_string(desktop().height()) + "-" + name + ".png");
  }
};
