#include "platform/ui/HostLink.h"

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
