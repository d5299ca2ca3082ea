#include "platform/ui/HostLink.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/PostedMessage.h"
#include "platform/ui/WindowsObject.h"

bool HostLink::deliverPosted(QEvent* event) {
  if (event->type() != PostedMessageEvent::kind()) return false;
  if (owner) {
    TMessage message = static_cast<PostedMessageEvent*>(event)->message();
    owner->Dispatch(message);
  }
  return true;
}

void HostLink::askToClose() {
  if (owner) owner->PostMessage(WM_CLOSE);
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
    const unsigned active = state == Qt::ApplicationActive ? 1 : 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* link = dynamic_cast<HostLink*>(widget); link && link->owner)
        link->owner->PostMessage(WM_ACTIVATEAPP, active, 0);
  });
}
