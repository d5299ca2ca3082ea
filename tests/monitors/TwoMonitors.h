#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// A private X server (Xvfb) whose desktop two monitors show, with openbox, in one of two layouts:
//   XineramaScreens  two X screens, 640 x 480 and 800 x 600, joined by Xinerama. Xvfb puts both
//                    at the desktop's origin, so they show its top-left corner, the second more.
//   RandrMonitors    one X screen of 1440 x 600 that two RandR monitors divide: 640 x 480 at the
//                    left, 800 x 600 beside it.
// What a monitor shows is read from the server's own picture of its screen. Empty when Xvfb or
// openbox is not installed or the server did not come up.
class TwoMonitors {
 public:
  enum class Layout { XineramaScreens, RandrMonitors };
  struct Monitor {
    int screen = 0;  // the X screen it shows
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit TwoMonitors(Layout layout);
  ~TwoMonitors();
  TwoMonitors(const TwoMonitors&) = delete;
  TwoMonitors& operator=(const TwoMonitors&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  static bool installed();
  // Why an empty one did not come up although Xvfb and openbox are installed.
  const std::string& failure() const { return failure_; }
  const std::vector<Monitor>& monitors() const { return monitors_; }
  // 0xRRGGBB that the monitor shows at (x, y) of its own.
  uint32_t pixel(const Monitor& monitor, int x, int y) const;
  // Covers a part of the monitor (from (x, y) of its own, `size` pixels square) with a window of
  // that colour and takes it away again, so that the window under it must draw that part anew.
  // False when the cover did not show.
  bool exposeAgain(const Monitor& monitor, int x, int y, int size, uint32_t rgb) const;

  // Starts a program on this desktop with these variables added to the test's environment.
  void start(QProcess& process, const QString& program, const QStringList& arguments,
             const std::map<QString, QString>& environment) const;

 private:
  bool divideIntoMonitors();

  QTemporaryDir framebuffers_;
  QProcess server_;
  QProcess windowManager_;
  std::string name_;
  std::string failure_;
  std::vector<Monitor> monitors_;
  _XDisplay* display_ = nullptr;
};
