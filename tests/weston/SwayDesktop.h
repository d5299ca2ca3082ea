#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// A second Wayland desktop of the test's own, for what Weston 10 does not offer: sway, a
// compositor that offers the idle-inhibit protocol and tells through its IPC (swaymsg) which
// windows inhibit idling. It runs in a private Xvfb through its X11 backend, so the X server's
// input (xdotool) is its input. Sway refuses to run as root: a test run by root runs it as an
// ordinary user, and the clients it starts (root) reach that user's socket all the same.
class SwayDesktop {
 public:
  // `outputs` outputs, each a window of sway's on the X screen.
  SwayDesktop(int width, int height, int outputs = 1);
  ~SwayDesktop();
  SwayDesktop(const SwayDesktop&) = delete;
  SwayDesktop& operator=(const SwayDesktop&) = delete;

  // The program or user that is missing, when one is: then there is no desktop.
  const std::string& missing() const { return missing_; }
  // Why the desktop did not come up although everything is there; empty when it did.
  const std::string& failure() const { return failure_; }
  explicit operator bool() const { return missing_.empty() && failure_.empty(); }

  // Sway's views of that process's top-level windows (their get_tree nodes: "fullscreen_mode",
  // "inhibit_idle", "idle_inhibitors", and "output", added: the output each stands on).
  std::vector<QJsonObject> windowsOf(qint64 pid) const;
  // Runs xdotool with these arguments on the X server sway reads its input from.
  bool xdotool(const QStringList& arguments) const;
  // Starts a program as a Wayland client of this desktop only: no X display is named to it. Its
  // XDG_RUNTIME_DIR is the caller's to give (sway's is the ordinary user's).
  void start(QProcess& process, const QString& program, const QStringList& arguments,
             const QProcessEnvironment& added) const;

 private:
  bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const;
  QString swaySocket() const;

  std::string missing_, failure_;
  QTemporaryDir runtime_;  // sway's XDG_RUNTIME_DIR, its sockets in it
  QProcess server_, compositor_;
  QString display_, waylandDisplay_;
};
