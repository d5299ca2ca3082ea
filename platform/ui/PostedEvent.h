#pragma once

#include <QEvent>

#include "platform/ui/WindowsObject.h"

// An event the program posts to one of its windows, carried through Qt's event queue so that it
// keeps its place among user input and can be held during a show step.
class PostedEvent final : public QEvent {
 public:
  explicit PostedEvent(Event event) : QEvent(kind()), event_(std::move(event)) {}

  static QEvent::Type kind() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  const Event& event() const { return event_; }
  PostedEvent* clone() const override { return new PostedEvent(*this); }

 private:
  Event event_;
};
