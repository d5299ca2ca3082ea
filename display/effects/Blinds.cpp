#include "display/effects/EffectPatterns.h"

namespace {
// Every band of the area advances its own strip by one step at a time; one yield per step.
template <class CopyStrip>
Steps<> blinds(EffectRun& run, int bands, float bandLength, float step, CopyStrip copyStrip) {
  for (float p = 0; p < bandLength; p = Advanced(p, step)) {
    for (int band = 0; band < bands; ++band) copyStrip(Truncated(static_cast<float>(band) * bandLength + p));
    co_await run.Yield();
  }
}
}  // namespace

Steps<> VerticalBlinds(EffectRun& run) {
  const float step = run.a * 2.5f;
  const int strip = Strip(step);
  co_await blinds(run, 25, run.W / 25.0f, step, [&](int x) { run.CopyColumns(x, strip); });
}

Steps<> HorizontalBlinds(EffectRun& run) {
  co_await blinds(run, 20, run.H / 20.0f, run.a * 0.8f, [&](int y) { run.CopyRows(y, run.s); });
}
