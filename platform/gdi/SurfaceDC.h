#pragma once

#include <functional>

#include "platform/gdi/RasterDC.h"

// The device context of a window: draws into the window's retained surface. Each drawing call
// reports the part of the surface it changed, clipped and possibly empty, in units, to the
// window's hook: this is the one place where a window learns what to present and what copies
// to pace.
class SurfaceDC final : public RasterDC {
 public:
  using DrawnHook = std::function<void(const RECT& area)>;
  // Brings the surface up to date before each drawing call: the memory a window's surface
  // views may have moved since the last (the system's own buffer of the window, which it
  // replaces when the window's size changes).
  using RefreshHook = std::function<void()>;

  SurfaceDC(Bitmap& surface, DrawnHook hook, RefreshHook refresh = {})
      : surface_(surface), hook_(std::move(hook)), refresh_(std::move(refresh)) {}

  Bitmap* surface() override {
    if (refresh_) refresh_();
    return &surface_;
  }
  Bitmap* SelectObject(Bitmap&) override { return nullptr; }
  using RasterDC::SelectObject;

 protected:
  void drawn(const RECT& area) override {
    if (hook_) hook_(surface_.unitsCovering(area));
  }

 private:
  Bitmap& surface_;
  DrawnHook hook_;
  RefreshHook refresh_;
};
