#pragma once

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, declared without <X11/Xlib.h>

// A second X client that counts presentations: each time drawing reaches the screen after the
// last count, one more. Drawing that arrives while the server has not yet told us of the last is
// counted once, as a display that refreshes at that moment would show it once.
class DamageCounter {
 public:
  explicit DamageCounter(const char* display);
  ~DamageCounter();
  DamageCounter(const DamageCounter&) = delete;
  DamageCounter& operator=(const DamageCounter&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  // Reads what the server has sent; the number of presentations since the last call.
  int take();

 private:
  _XDisplay* display_ = nullptr;
  unsigned long damage_ = 0;
  int eventBase_ = 0;
};
