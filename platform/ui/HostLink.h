#pragma once

#include <QEvent>

class TWindowsObject;

// The tie between an on-screen window (a Qt widget) and its window object. The object
// cuts it before it goes, so that late events of a widget about to be deleted reach nobody.
class HostLink {
 public:
  virtual ~HostLink() = default;
  TWindowsObject* owner = nullptr;

 protected:
  // Delivers a posted event to the owner; true when the event was one.
  bool deliverPosted(QEvent* event);
  // The window manager's close button asks the program, through the queue.
  void askToClose();
  // The widget is going away on its own (the application ends first).
  void widgetDestroyed();
};

// From the first window on, the program's top-level windows receive Activate{Activation::Program}
// through the queue when the program as a whole gains or loses activation.
void WatchApplicationActivation();
