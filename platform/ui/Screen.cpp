#include "platform/ui/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/ui/X11Display.h"

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>

namespace {

bool overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT around(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The screens Xinerama joins, in units of `pixelsPerUnit` of the screen's pixels.
std::vector<RECT> xineramaScreens(Display* display, double pixelsPerUnit) {
  std::vector<RECT> screens;
  if (!display || !XineramaIsActive(display)) return screens;
  const auto units = [pixelsPerUnit](int pixels) { return static_cast<int>(std::lround(pixels / pixelsPerUnit)); };
  int count = 0;
  XineramaScreenInfo* info = XineramaQueryScreens(display, &count);
  for (int i = 0; i < count; ++i)
    screens.push_back({units(info[i].x_org), units(info[i].y_org), units(info[i].x_org + info[i].width),
                       units(info[i].y_org + info[i].height)});
  if (info) XFree(info);
  return screens;
}

// The monitors among `found`: overlapping rectangles (a monitor cloned on another, a screen listed
// both ways) joined into the one around them, left to right, then top to bottom.
std::vector<RECT> joinedMonitors(const std::vector<RECT>& found) {
  std::vector<RECT> monitors;
  for (RECT monitor : found) {
    if (monitor.empty()) continue;
    // The joined rectangle can overlap one that the monitor alone did not: look again.
    for (auto taken = monitors.begin(); taken != monitors.end();)
      if (overlap(*taken, monitor)) {
        monitor = around(*taken, monitor);
        monitors.erase(taken);
        taken = monitors.begin();
      } else {
        ++taken;
      }
    monitors.push_back(monitor);
  }
  std::sort(monitors.begin(), monitors.end(),
            [](const RECT& a, const RECT& b) { return a.left != b.left ? a.left < b.left : a.top < b.top; });
  return monitors;
}

}  // namespace

std::vector<RECT> GetMonitorRects() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  // Qt lists an X server's RandR monitors but not the screens Xinerama joins. Xinerama counts the
  // screen's pixels, Qt its units, which are larger on a high-density screen.
  const QScreen* primary = QGuiApplication::primaryScreen();
  std::vector<RECT> found =
      primary ? xineramaScreens(QtX11Display(), primary->devicePixelRatio()) : std::vector<RECT>{};
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->geometry();
    found.push_back({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  }
  return joinedMonitors(found);
}

RECT GetDesktopRect() {
  RECT desktop{};
  for (const RECT& monitor : GetMonitorRects()) desktop = desktop.empty() ? monitor : around(desktop, monitor);
  return desktop;
}

std::optional<RECT> MonitorBeforeTheSession(POINT point) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  std::vector<RECT> monitors = joinedMonitors(xineramaScreens(display, 1));
  if (monitors.empty())
    monitors.push_back(
        {0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))});
  XCloseDisplay(display);
  for (const RECT& monitor : monitors)
    if (PtInRect(monitor, point)) return monitor;
  return std::nullopt;
}

double GetScreenScaleAt(POINT point) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1;
  const QScreen* screen = QGuiApplication::screenAt({point.x, point.y});
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1;
}

POINT GetCursorPos() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

bool OnWayland() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         QGuiApplication::platformName().startsWith("wayland");
}

int ShowCursor(bool show) {
  static int count = 0;
  const bool hiddenBefore = count < 0;
  count += show ? 1 : -1;
  const bool hiddenNow = count < 0;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && hiddenBefore != hiddenNow) {
    if (hiddenNow)
      QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else
      QGuiApplication::restoreOverrideCursor();
  }
  return count;
}

ShownCursor::ShownCursor() {
  int count = ShowCursor(true);
  raised_ = 1;
  for (; count < 0; ++raised_) count = ShowCursor(true);
}

ShownCursor::~ShownCursor() {
  for (; raised_ > 0; --raised_) ShowCursor(false);
}
