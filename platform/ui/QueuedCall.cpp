#include "platform/ui/QueuedCall.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "platform/ui/PostedEvent.h"
#include "platform/ui/WindowsObject.h"

void QueueOnMainThread(std::function<void()> call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Read only on the main thread: the pointer is taken when the target is made and looked at
// when a queued post runs.
struct QueuedPostTarget::Target {
  QPointer<QWidget> host;
};

QueuedPostTarget::QueuedPostTarget(TWindowsObject& window)
    : target_(std::make_shared<const Target>(Target{window.host()})) {}

void QueuedPostTarget::Post(std::function<void()> call) const {
  QueueOnMainThread([target = target_, call = std::move(call)]() mutable {
    if (target->host) QCoreApplication::postEvent(target->host, new PostedEvent(PostedCall{std::move(call)}));
  });
}
