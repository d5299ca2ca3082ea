#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TWindowsObject;

// Runs `call` on the main thread, from its event loop, after what already waits there. Safe to
// call from any thread (the audio thread, a CD worker); a call made once the application is
// gone is dropped.
void QueueOnMainThread(std::function<void()> call);

// A window that other threads may post messages to. Made on the main thread; a message posted
// after the window has gone reaches nobody. Messages take the window's ordinary queue, so they
// wait during a show step as its own posted messages do.
class QueuedPostTarget {
 public:
  explicit QueuedPostTarget(TWindowsObject& window);
  void Post(unsigned message, unsigned wParam, intptr_t lParam) const;

 private:
  struct Target;
  std::shared_ptr<const Target> target_;
};
