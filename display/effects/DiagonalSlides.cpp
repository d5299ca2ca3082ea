#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

namespace {
// The horizontal position moves d * q per step and the vertical one d; the loop runs while either axis is
// short of its end, the horizontal test using the step that axis actually takes.
Steps<> slideDiagonally(EffectRun& run, bool fromLeft, bool fromTop) {
  const float q = static_cast<float>(run.W) / run.H;
  SlideAxis x(run.W, fromLeft);
  SlideAxis y(run.H, fromTop);
  float d = run.a;
  float dq = d * q;
  while (x.IsShort(dq) || y.IsShort(d)) {
    x.Clamp();
    y.Clamp();
    run.Copy(x.To(), y.To(), x.Extent(), y.Extent(), x.From(), y.From());
    co_await run.Yield();
    d = std::min(SLIDE_CAP, (y.Visible() + 1) * run.a * (x.Visible() + 30) / (run.W + 30) / 5);
    dq = d * q;
    x.Advance(dq);
    y.Advance(d);
  }
}
}  // namespace

Steps<> SlideDownAndRight(EffectRun& run) { co_await slideDiagonally(run, true, true); }
Steps<> SlideDownAndLeft(EffectRun& run) { co_await slideDiagonally(run, false, true); }
Steps<> SlideUpAndRight(EffectRun& run) { co_await slideDiagonally(run, true, false); }
Steps<> SlideUpAndLeft(EffectRun& run) { co_await slideDiagonally(run, false, false); }
