#pragma once

#include <QEvent>

#include "platform/ui/Message.h"

// A message the program posts to one of its windows, carried through Qt's event queue so
// that it keeps its place among user input and can be held during a show step.
class PostedMessageEvent final : public QEvent {
 public:
  explicit PostedMessageEvent(const TMessage& message) : QEvent(kind()), message_(message) {}

  static QEvent::Type kind() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  const TMessage& message() const { return message_; }
  PostedMessageEvent* clone() const override { return new PostedMessageEvent(*this); }

 private:
  TMessage message_;
};
