#include "SessionSaverService.h"

#include <QDBusConnectionInterface>

namespace {
constexpr const char* kConnection = "lumavist-test-session";
}

SessionSaverService::SessionSaverService() {
  bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
  QByteArray line;
  if (bus_.waitForStarted())
    while (!line.endsWith('\n') && bus_.waitForReadyRead(10000)) line += bus_.readAllStandardOutput();
  address_ = QString::fromUtf8(line.trimmed());
  if (address_.isEmpty()) {
    failure_ = "dbus-daemon did not start";
    return;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(address_, kConnection);
  if (!bus.isConnected() || !bus.registerService("org.freedesktop.ScreenSaver") ||
      !bus.registerObject("/org/freedesktop/ScreenSaver", this, QDBusConnection::ExportAllSlots))
    failure_ = "cannot offer org.freedesktop.ScreenSaver on the test's session bus";
}

SessionSaverService::~SessionSaverService() {
  QDBusConnection::disconnectFromBus(kConnection);
  bus_.terminate();
  if (!bus_.waitForFinished(5000)) {
    bus_.kill();
    bus_.waitForFinished();
  }
}

uint SessionSaverService::Inhibit(const QString&, const QString&) {
  holds_.insert(next_);
  return next_++;
}

void SessionSaverService::UnInhibit(uint cookie) { holds_.erase(cookie); }
