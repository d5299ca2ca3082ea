#include "platform/ui/ForeignWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xlib.h>

namespace {

std::optional<SIZE> sizeOf(uintptr_t nativeWindow) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return std::nullopt;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x11->display(), static_cast<Window>(nativeWindow), &attributes)) return std::nullopt;
  return SIZE{attributes.width, attributes.height};
}

}  // namespace

const char* DaemonSaverWindow() { return std::getenv("XSCREENSAVER_WINDOW"); }

std::optional<SIZE> EmbedInForeignWindow(QWidget& widget, uintptr_t nativeWindow) {
  const std::optional<SIZE> size = sizeOf(nativeWindow);
  if (!size) return std::nullopt;
  QWindow* foreign = QWindow::fromWinId(static_cast<WId>(nativeWindow));
  if (!foreign) return std::nullopt;
  // The wrapper goes once the widget's own window, its child, has gone; the foreign window
  // itself stays its owner's.
  QObject::connect(&widget, &QObject::destroyed, [foreign] { delete foreign; });
  widget.winId();
  widget.windowHandle()->setParent(foreign);
  // X measures in the screen's pixels, Qt's geometry in units of the device pixel ratio.
  const qreal ratio = widget.devicePixelRatioF();
  return SIZE{qRound(size->cx / ratio), qRound(size->cy / ratio)};
}

uintptr_t GetDesktopWindow() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return 0;
  return DefaultRootWindow(x11->display());
}
