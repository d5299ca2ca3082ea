#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <set>
#include <string>

#include "SessionBus.h"

// A session bus of the test's own (dbus-daemon) on which the test stands in for the desktop's
// screen-saver service, org.freedesktop.ScreenSaver, and keeps the holds asked of it. It answers
// while the test's loop runs (QCoreApplication::processEvents).
class SessionSaverService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  SessionSaverService();
  ~SessionSaverService() override;

  // Empty once the bus runs and the service is on it; otherwise why not.
  const std::string& failure() const { return failure_; }
  const QString& address() const { return bus_.address(); }
  // The holds asked and not yet released.
  const std::set<uint>& holds() const { return holds_; }

 public slots:
  uint Inhibit(const QString& application, const QString& reason);
  void UnInhibit(uint cookie);

 private:
  SessionBus bus_;
  std::string failure_;
  std::set<uint> holds_;
  uint next_ = 1;
};
