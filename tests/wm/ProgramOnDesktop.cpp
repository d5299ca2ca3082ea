/*
 * Runs the built program as an X client of the private desktop, with one folder as its home and
 * working directory, and polls the desktop for that process's windows. start comes first; once the
 * process has ended, windows gives an empty list and the waits give up.
 */
#include "ProgramOnDesktop.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

bool ProgramOnDesktop::start(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LUMAVIST_HOME", home_.path());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("DISPLAY", QString::fromStdString(desktop_.display()));
  environment.insert("LUMAVIST_TESTING", "1");
  program_.setProcessEnvironment(environment);
  program_.setWorkingDirectory(home_.path());
  program_.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
  return program_.waitForStarted();
}

void ProgramOnDesktop::stop() {
  if (!running()) return;
  program_.terminate();
  // Killed only when the request to end goes unanswered for Qt's default 30 seconds.
  if (!program_.waitForFinished()) {
    program_.kill();
    program_.waitForFinished();
  }
}

std::vector<XDesktop::ManagedWindow> ProgramOnDesktop::windows() const {
  return running() ? desktop_.windows(pid_t(program_.processId())) : std::vector<XDesktop::ManagedWindow>{};
}

bool ProgramOnDesktop::waitUntil(const std::function<bool()>& done) const {
  QElapsedTimer clock;
  clock.start();
  while (running() && clock.elapsed() < 20000) {
    if (done()) return true;
    QThread::msleep(20);
  }
  return false;
}

std::optional<XDesktop::ManagedWindow> ProgramOnDesktop::firstWindow() const {
  std::optional<XDesktop::ManagedWindow> titled;
  waitUntil([&] {
    const auto windows = this->windows();
    // A window may be listed before it has a title, so an untitled one is polled again.
    if (!windows.empty() && !windows.front().title.empty()) titled = windows.front();
    return titled.has_value();
  });
  return titled;
}
