#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

namespace {
template <class CopyVisible>
void slide(EffectRun& run, SlideAxis axis, CopyVisible copyVisible) {
  for (float d = run.a; axis.IsShort(d); axis.Advance(d)) {
    axis.Clamp();
    copyVisible(axis);
    run.Yield();
    d = GrowingStep(run, axis.Visible(), 1);
  }
}

void slideRows(EffectRun& run, bool fromTop) {
  slide(run, SlideAxis(run.H, fromTop),
        [&](const SlideAxis& y) { run.Copy(0, y.To(), run.W, y.Extent(), 0, y.From()); });
}

void slideColumns(EffectRun& run, bool fromLeft) {
  slide(run, SlideAxis(run.W, fromLeft),
        [&](const SlideAxis& x) { run.Copy(x.To(), 0, x.Extent(), run.H, x.From(), 0); });
}
}  // namespace

void SlideDown(EffectRun& run) { slideRows(run, true); }
void SlideUp(EffectRun& run) { slideRows(run, false); }
void SlideRight(EffectRun& run) { slideColumns(run, true); }
void SlideLeft(EffectRun& run) { slideColumns(run, false); }
