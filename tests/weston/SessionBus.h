#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A session bus of the test's own (dbus-daemon), which starts the services it activates in
// `environment`.
class SessionBus {
 public:
  explicit SessionBus(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  // Its address; empty when dbus-daemon did not start.
  const QString& address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
};
