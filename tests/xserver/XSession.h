#pragma once

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/WaitUntil.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// A private X server (Xvfb, kept alive across its clients) with openbox as its window manager
// when it is installed, and a connection of the test's own to it. Empty when Xvfb is not
// installed or the session did not come up.
class XSession {
 public:
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  // Why an empty session did not come up although Xvfb is installed.
  const std::string& failure() const { return failure_; }
  _XDisplay* display() const { return display_; }
  const std::string& name() const { return name_; }

  // 0xRRGGBB at (x, y) of the window (the root: what the screen shows there).
  uint32_t pixel(unsigned long window, int x, int y) const;
  unsigned long root() const;
  // A value of a pixmap property of the root, or 0.
  unsigned long rootPixmapProperty(const char* name) const;
  // The windows the window manager manages, from the bottom of its stacking order to the top.
  struct ManagedWindow {
    unsigned long id = 0;
    std::string title;
  };
  std::vector<ManagedWindow> stacking() const;
  // Whether the cursor the pointer shows now has a pixel that is not transparent.
  bool cursorVisible() const;

  // Starts a program on this display with these variables added to the test's environment; its
  // standard error goes to the test's unless `channels` keeps it.
  void start(QProcess& process, const QString& program, const QStringList& arguments,
             const std::map<QString, QString>& environment,
             QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) const;
  // Runs a command on this display to its end; false when it fails.
  bool run(const QString& program, const QStringList& arguments) const;

 private:
  QProcess server_;
  QProcess windowManager_;
  std::string name_;
  std::string failure_;
  _XDisplay* display_ = nullptr;
};
