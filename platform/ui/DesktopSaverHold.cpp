/*
 * Asks for the desktop's saver to be held in the constructor and takes the requests back in the
 * destructor. The X suspend and the session service are both tried, and the Wayland inhibitor is
 * made only when the service gave no cookie. xSuspended_ and inhibitCookie_ record what succeeded,
 * so the destructor undoes just that.
 */
#include "platform/ui/DesktopSaverHold.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>

#include "platform/ui/Screen.h"
#include "platform/ui/WaylandIdleInhibit.h"
#include "platform/ui/WindowsObject.h"

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
// A session that answers slowly must not hold up the show.
constexpr int kBusTimeout = 1000;  // ms

// Null without a QGuiApplication or on a platform other than X11, so the result must be checked.
Display* xDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

bool suspendXSaver(bool suspend) {
  Display* display = xDisplay();
  int eventBase = 0, errorBase = 0;
  if (!display || !XScreenSaverQueryExtension(display, &eventBase, &errorBase)) return false;
  XScreenSaverSuspend(display, suspend ? True : False);
  // Xlib buffers requests; unflushed, the suspend could sit in the buffer until some later call
  // sends it.
  XFlush(display);
  return true;
}

// The session's screen-saver service's cookie for a hold; 0 when there is no service to ask.
uint32_t inhibitSessionSaver() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kService)) return 0;
  QDBusMessage inhibit = QDBusMessage::createMethodCall(kService, kPath, kService, "Inhibit");
  inhibit << QStringLiteral("Lumavist") << QStringLiteral("Showing pictures");
  const QDBusMessage reply = bus.call(inhibit, QDBus::Block, kBusTimeout);
  // An error reply, a timeout included, gives 0 just as a missing service does, so the constructor
  // can fall back on Wayland.
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply.arguments().first().toUInt()
                                                                                    : 0;
}

}  // namespace

DesktopSaverHold::DesktopSaverHold(TWindowsObject& window) {
  xSuspended_ = suspendXSaver(true);
  inhibitCookie_ = inhibitSessionSaver();
  if (inhibitCookie_ == 0 && OnWayland()) {
    idleInhibit_ = std::make_unique<WaylandIdleInhibit>();
    alsoWhileShown(window);
  }
}

void DesktopSaverHold::alsoWhileShown(TWindowsObject& window) {
  if (idleInhibit_ && window.host()) idleInhibit_->whileShown(*window.host());
}

DesktopSaverHold::~DesktopSaverHold() {
  if (xSuspended_) suspendXSaver(false);
  // idleInhibit_ needs no step here: it goes with the members after this body, on the early return
  // too.
  if (inhibitCookie_ == 0) return;
  QDBusMessage release = QDBusMessage::createMethodCall(kService, kPath, kService, "UnInhibit");
  release << inhibitCookie_;
  QDBusConnection::sessionBus().call(release, QDBus::Block, kBusTimeout);
}
