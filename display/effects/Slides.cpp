/*
 * Four slides share one loop, which moves a SlideAxis by a growing step and lets a callback copy
 * the visible part by rows or columns.
 */
#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

namespace {
template <class CopyVisible>
Steps<> slide(EffectRun& run, SlideAxis axis, CopyVisible copyVisible) {
  for (float d = run.a; axis.IsShort(d); axis.Advance(d)) {
    // IsShort lets a position pass 0 by less than the step: p = 5 with d = 10 is still drawn, but
    // at 0.
    axis.Clamp();
    copyVisible(axis);
    co_await run.Yield();
    d = GrowingStep(run, axis.Visible(), 1);
  }
}

Steps<> slideRows(EffectRun& run, bool fromTop) {
  co_await slide(run, SlideAxis(run.H, fromTop),
                 [&](const SlideAxis& y) { run.Copy(0, y.To(), run.W, y.Extent(), 0, y.From()); });
}

Steps<> slideColumns(EffectRun& run, bool fromLeft) {
  co_await slide(run, SlideAxis(run.W, fromLeft),
                 [&](const SlideAxis& x) { run.Copy(x.To(), 0, x.Extent(), run.H, x.From(), 0); });
}
}  // namespace

Steps<> SlideDown(EffectRun& run) { co_await slideRows(run, true); }
Steps<> SlideUp(EffectRun& run) { co_await slideRows(run, false); }
Steps<> SlideRight(EffectRun& run) { co_await slideColumns(run, true); }
Steps<> SlideLeft(EffectRun& run) { co_await slideColumns(run, false); }
