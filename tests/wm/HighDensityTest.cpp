#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "SlideWindowOnDesktop.h"

namespace {

// The program on a screen of two device pixels per unit (run with --scale=2): what reaches the
// X server's screen is read back and compared pixel for pixel.
class HighDensityTest : public SlideWindowOnDesktopTest {
 protected:
  void SetUp() override {
    SlideWindowOnDesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (qApp->devicePixelRatio() != 2) GTEST_SKIP() << "the program runs at one pixel per unit here (no --scale=2)";
  }

  static uint32_t checker(int x, int y) { return (x + y) % 2 ? 0xFFFFFF : 0x000000; }

  // A one-pixel checkerboard with as many pixels as the screen.
  std::string screenCheckerboard() {
    QImage image(desktop().width(), desktop().height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) row[x] = 0xFF000000 | checker(x, y);
    }
    const std::string path = (home.path() / "checkerboard.bmp").string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    return path;
  }

  static int pixelsOffTheCheckerboard(const QImage& screen) {
    int off = 0;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) off += (screen.pixel(x, y) & 0xFFFFFF) != checker(x, y);
    return off;
  }

  // The pixels of a window, controls and all, that the screen does not show at twice its place
  // in units as the window draws itself at the screen's pixels.
  struct Misdrawn {
    int pixels = 0;
    QRect within;  // of the window's pixels
    std::string text() const {
      return std::to_string(pixels) + " pixels within " + std::to_string(within.width()) + " x " +
             std::to_string(within.height()) + " at " + std::to_string(within.x()) + ", " + std::to_string(within.y());
    }
  };
  Misdrawn misdrawn(QWidget& window) {
    const QImage screen = desktop().grab();
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (drawn.size() != window.size() * 2) return {drawn.width() * drawn.height(), drawn.rect()};
    const QPoint at = window.mapToGlobal(QPoint(0, 0)) * 2;
    Misdrawn off;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (!screen.valid(at.x() + x, at.y() + y) ||
            (screen.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF)) {
          ++off.pixels;
          off.within |= QRect(x, y, 1, 1);
        }
    return off;
  }

  // The managed window of the main dialog.
  XDesktop::ManagedWindow mainDialogOnScreen() {
    const auto windows = desktop().windows(QCoreApplication::applicationPid());
    return windows.empty() ? XDesktop::ManagedWindow{} : windows.front();
  }

  static std::string describe(const XDesktop::ManagedWindow& onScreen, TWindowsObject& window) {
    const RECT outer = window.GetWindowRect(), client = window.GetClientRect();
    return "on the screen " + std::to_string(onScreen.client.width) + " x " + std::to_string(onScreen.client.height) +
           " framed " + std::to_string(onScreen.frame.left) + " " + std::to_string(onScreen.frame.top) + " " +
           std::to_string(onScreen.frame.right) + " " + std::to_string(onScreen.frame.bottom) + "; in units " +
           std::to_string(client.width()) + " x " + std::to_string(client.height()) + " in " +
           std::to_string(outer.width()) + " x " + std::to_string(outer.height());
  }
  // The window on the screen is twice the window's units; its frame, which the window manager
  // draws in the screen's pixels, is within a pixel of that on each side.
  static bool twiceTheUnits(const XDesktop::ManagedWindow& onScreen, TWindowsObject& window) {
    const RECT outer = window.GetWindowRect(), client = window.GetClientRect();
    const auto near = [](int pixels, int units) { return std::abs(pixels - 2 * units) <= 2; };
    return onScreen.id && onScreen.client.width == 2 * client.width() &&
           onScreen.client.height == 2 * client.height() &&
           near(onScreen.frame.top + onScreen.frame.bottom, outer.height() - client.height()) &&
           near(onScreen.frame.left + onScreen.frame.right, outer.width() - client.width());
  }
};

TEST_F(HighDensityTest, APictureReachesTheScreenAtTheScreensOwnPixels) {
  // Twice the screen's units, enlarged to fit over the full screen: one picture pixel for each
  // of the screen's. Drawn at one pixel per unit and enlarged, the board would come out in 2 × 2
  // blocks of one colour, half its pixels wrong.
  show({screenCheckerboard()}, false, true);
  if (HasFatalFailure()) return;
  int off = -1;
  const bool shown =
      runUntil([&] { return slide()->FullScreen && (off = pixelsOffTheCheckerboard(desktop().grab())) == 0; });
  screenshot("2x-checkerboard");
  EXPECT_TRUE(shown) << off << " pixels of the screen are not the picture's";
}

TEST_F(HighDensityTest, ALargeJpegIsDecodedForTheScreensPixels) {
  // 4096 × 3072 over a full screen of 1024 × 768 units: a decode reduced to the units (1/4)
  // would be enlarged again on the screen's 2048 × 1536 pixels.
  show({picture("large.jpg", kRed, 4096, 3072)}, false, true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(runUntil([&] { return slide()->FullScreen && slide()->ShownIndex == 1; }));
  EXPECT_EQ(slide()->PictureWidth, 2048);
  EXPECT_EQ(slide()->PictureHeight, 1536);
}

TEST_F(HighDensityTest, TheSlideWindowsBarAndPictureAreaKeepTheirUnits) {
  show({picture("red.bmp", kRed)}, true, true);
  if (HasFatalFailure()) return;
  const auto laidOut = [&] {
    const XDesktop::ManagedWindow window = slideOnScreen();
    if (!twiceTheUnits(window, *slide())) return false;
    // The picture fills its area below the bar and its line, and nothing of it shows in the bar.
    const int bar = 2 * (slide()->ToolbarHeight + 1);
    const XDesktop::Rect area{window.client.x, window.client.y + bar, window.client.width, window.client.height - bar};
    const XDesktop::Rect red = boundsOf(desktop().grab(), kRed, window.client);
    return red.y >= area.y && centredIn(kRed, area);
  };
  const bool shown = runUntil(laidOut);
  // The bar is painted in its own time.
  Misdrawn off;
  const bool shownAsDrawn = shown && runUntil([&] { return (off = misdrawn(*slide()->host())).pixels == 0; });
  screenshot("2x-slide-window");
  ASSERT_TRUE(shown) << describe(slideOnScreen(), *slide());
  EXPECT_TRUE(shownAsDrawn) << off.text();
}

TEST_F(HighDensityTest, TheMainDialogKeepsItsLayoutInUnits) {
  startProgram();
  const bool framed = runUntil([&] {
    const XDesktop::ManagedWindow window = mainDialogOnScreen();
    return window.frame.top > 0 && twiceTheUnits(window, mainDialog());
  });
  // The frame stands before the dialog is painted in it.
  Misdrawn off;
  const bool shownAsDrawn = framed && runUntil([&] { return (off = misdrawn(*mainDialog().host())).pixels == 0; });
  screenshot("2x-main-dialog");
  ASSERT_TRUE(framed) << describe(mainDialogOnScreen(), mainDialog());
  EXPECT_TRUE(shownAsDrawn) << off.text();
}

}  // namespace
