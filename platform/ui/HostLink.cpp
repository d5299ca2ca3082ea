/*
 * Passes what happens to a Qt widget on to its window object, at once for posted events and
 * through the queue for closing and activation, and drops it once the owner is null.
 */
#include "platform/ui/HostLink.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/PostedEvent.h"
#include "platform/ui/WindowsObject.h"

// The type is checked before the cast, which is valid only for a PostedEvent.
bool HostLink::deliverPosted(QEvent* event) {
  if (event->type() != PostedEvent::kind()) return false;
  if (owner) owner->Send(static_cast<PostedEvent*>(event)->event());
  return true;
}

void HostLink::askToClose() {
  if (owner) owner->Post(Close{});
}

void HostLink::widgetDestroyed() {
  if (owner) owner->hostDestroyed();
  owner = nullptr;
}

void WatchApplicationActivation() {
  static bool watching = false;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (watching || !app) return;
  watching = true;
  QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
    // Every state but ApplicationActive counts as inactive.
    const Activate activate{Activation::Program, state == Qt::ApplicationActive};
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* link = dynamic_cast<HostLink*>(widget); link && link->owner) link->owner->Post(activate);
  });
}
