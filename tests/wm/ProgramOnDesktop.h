#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "XDesktop.h"

// The built program started on the private desktop as a user starts it, with a home folder of its
// own (its settings, and its working folder); it is ended with the test.
class ProgramOnDesktop {
 public:
  explicit ProgramOnDesktop(const XDesktop& desktop) : desktop_(desktop) {}
  ~ProgramOnDesktop() { stop(); }
  ProgramOnDesktop(const ProgramOnDesktop&) = delete;
  ProgramOnDesktop& operator=(const ProgramOnDesktop&) = delete;

  std::string inHome(const std::string& name) const {
    return home_.filePath(QString::fromStdString(name)).toStdString();
  }
  bool start(const QStringList& arguments);
  // Asks it to end as a session would, and waits until it has.
  void stop();
  bool running() const { return program_.state() == QProcess::Running; }
  // The windows of it that the window manager manages.
  std::vector<XDesktop::ManagedWindow> windows() const;
  // Polls until `done` holds, the program has ended or twenty seconds have passed (a loaded
  // machine can keep the window manager waiting).
  bool waitUntil(const std::function<bool()>& done) const;
  // Its first window with a title, once there is one; none when it opened no window.
  std::optional<XDesktop::ManagedWindow> firstWindow() const;
  // Waits, as long as waitUntil, for it to end by itself; true when it has.
  bool waitForEnd() { return program_.waitForFinished(20000); }
  const QProcess& process() const { return program_; }

 private:
  const XDesktop& desktop_;
  QTemporaryDir home_;
  QProcess program_;
};
