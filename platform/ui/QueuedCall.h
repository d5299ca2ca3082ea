#pragma once

#include <functional>
#include <memory>

class TWindowsObject;

// Runs `call` on the main thread, from its event loop, after what already waits there. Safe to
// call from any thread (the audio thread, a CD worker); a call made once the application is
// gone is dropped.
void QueueOnMainThread(std::function<void()> call);

// A window that other threads may post calls to. Made on the main thread; a call posted after
// the window has gone reaches nobody. Calls take the window's ordinary queue (a PostedCall), so
// they wait during a show step as its own posted events do, and run as its handlers.
class QueuedPostTarget {
 public:
  explicit QueuedPostTarget(TWindowsObject& window);
  void Post(std::function<void()> call) const;

 private:
  struct Target;
  std::shared_ptr<const Target> target_;
};
