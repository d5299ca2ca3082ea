/*
 * Registers an object on a private session bus and keeps each hold under a cookie until it is
 * released.
 */
#include "SessionSaverService.h"

#include <QDBusConnectionInterface>

namespace {
constexpr const char* kConnection = "lumavist-test-session";
}

SessionSaverService::SessionSaverService() {
  if (bus_.address().isEmpty()) {
    failure_ = "dbus-daemon did not start";
    return;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(bus_.address(), kConnection);
  if (!bus.isConnected() || !bus.registerService("org.freedesktop.ScreenSaver") ||
      !bus.registerObject("/org/freedesktop/ScreenSaver", this, QDBusConnection::ExportAllSlots))
    failure_ = "cannot offer org.freedesktop.ScreenSaver on the test's session bus";
}

// Qt keeps the connection under its name after the constructor's local copy is gone, so it is
// closed by name.
SessionSaverService::~SessionSaverService() { QDBusConnection::disconnectFromBus(kConnection); }

uint SessionSaverService::Inhibit(const QString&, const QString&) {
  // Cookies count up from 1: two calls return 1 and 2, even if 1 was released between them.
  holds_.insert(next_);
  return next_++;
}

void SessionSaverService::UnInhibit(uint cookie) { holds_.erase(cookie); }
