#include "platform/ui/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

RECT GetDesktopRect() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect desktop = screen->virtualGeometry();
  return {desktop.left(), desktop.top(), desktop.left() + desktop.width(), desktop.top() + desktop.height()};
}

POINT GetCursorPos() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

int ShowCursor(bool show) {
  static int count = 0;
  const bool hiddenBefore = count < 0;
  count += show ? 1 : -1;
  const bool hiddenNow = count < 0;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && hiddenBefore != hiddenNow) {
    if (hiddenNow)
      QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else
      QGuiApplication::restoreOverrideCursor();
  }
  return count;
}

ShownCursor::ShownCursor() {
  int count = ShowCursor(true);
  raised_ = 1;
  for (; count < 0; ++raised_) count = ShowCursor(true);
}

ShownCursor::~ShownCursor() {
  for (; raised_ > 0; --raised_) ShowCursor(false);
}
