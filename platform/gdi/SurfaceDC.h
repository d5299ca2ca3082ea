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

  SurfaceDC(Bitmap& surface, DrawnHook hook) : surface_(surface), hook_(std::move(hook)) {}

  Bitmap* surface() override { return &surface_; }
  Bitmap* SelectObject(Bitmap&) override { return nullptr; }
  using RasterDC::SelectObject;

 protected:
  void drawn(const RECT& area) override {
    if (hook_) hook_(surface_.unitsCovering(area));
  }

 private:
  Bitmap& surface_;
  DrawnHook hook_;
};
