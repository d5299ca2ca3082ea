#pragma once

#include <memory>

#include "platform/gdi/DeviceContext.h"

class TWindow;

// A window's device context, taken for one step or one handler and released at the end of
// its scope (ReleaseDC). Empty when the window has no surface to draw into.
class WindowDC {
 public:
  WindowDC() = default;
  WindowDC(TWindow* window, DeviceContext* context, std::unique_ptr<DeviceContext> owned);
  WindowDC(WindowDC&& other) noexcept;
  WindowDC& operator=(WindowDC&& other) noexcept;
  ~WindowDC() { reset(); }

  explicit operator bool() const { return context_ != nullptr; }
  DeviceContext& operator*() const { return *context_; }
  DeviceContext* operator->() const { return context_; }
  DeviceContext* get() const { return context_; }
  void reset();

 private:
  TWindow* window_ = nullptr;
  DeviceContext* context_ = nullptr;
  std::unique_ptr<DeviceContext> owned_;
};

inline void ReleaseDC(WindowDC& dc) { dc.reset(); }
