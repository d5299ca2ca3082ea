#include <algorithm>

#include "display/effects/EffectPatterns.h"

Steps<> ZoomIn(EffectRun& run) {
  const float step = run.a * 1.4f;
  const int strip = Strip(step);
  // One position for both axes: the frame closes until the shorter axis meets in the middle.
  for (float p = 0; p < run.W / 2 + 1 && p < run.H / 2 + 1; p = Advanced(p, step)) {
    run.CopyMirroredColumns(p, strip);
    run.CopyMirroredRows(p, strip);
    co_await run.Yield();
  }
}

Steps<> ZoomOut(EffectRun& run) {
  const float step = run.a * 0.9f;
  const int s = run.s;
  // The height's half on both axes, so a landscape box starts as a horizontal bar.
  for (float p = run.H / 2 + 1; p >= 1 - s; p = Advanced(p, -step)) {
    if (p <= run.W / 2 + 1) {
      run.CopyInPlace(Truncated(p), Truncated(p), s, Truncated(run.H - 2 * p + s));
      run.CopyInPlace(Truncated(run.W - p), Truncated(p), s, Truncated(run.H - 2 * p + s));
    }
    if (p <= run.H / 2 + 1) {
      run.CopyInPlace(Truncated(p), Truncated(p), Truncated(run.W - 2 * p + s), s);
      run.CopyInPlace(Truncated(p), Truncated(run.H - p), Truncated(run.W - 2 * p + s), s);
    }
    co_await run.Yield();
  }
}

Steps<> CrossWipe(EffectRun& run) {
  const int s = run.s;
  const int halfW = run.W / 2 + 1;
  const int halfH = run.H / 2 + 1;
  for (float px = halfW, py = halfH; px >= 1 - s || py >= 1 - s; px = Advanced(px, -run.a), py = Advanced(py, -run.a)) {
    const float qx = std::max(px, 0.0f);
    const float qy = std::max(py, 0.0f);
    if (qx < halfW) {
      run.CopyColumns(Truncated(qx), s);
      run.CopyColumns(Truncated(run.W - qx - s), s);
    }
    if (qy < halfH) {
      run.CopyRows(Truncated(qy), s);
      run.CopyRows(Truncated(run.H - qy - s), s);
    }
    co_await run.Yield();
  }
}
