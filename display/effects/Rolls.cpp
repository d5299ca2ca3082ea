#include <algorithm>

#include "display/effects/EffectPatterns.h"

// A roll is a wipe front followed by a band of width r that shows the picture beyond it mirrored. The band
// width is W div 20 for all four, and the front's step is a multiple of it. On areas too narrow for a band
// that multiple is 0; the front then moves by the base step, or it would never arrive.

namespace {
int bandWidth(const EffectRun& run) { return run.W / 20; }

float frontStep(const EffectRun& run, float factor) { return factor > 0 ? factor * run.a : run.a; }
}  // namespace

Steps<> RollLeftToRight(EffectRun& run) {
  int r = bandWidth(run);
  const float step = frontStep(run, r / 1.5f);
  const int strip = Strip(step);
  for (float p = 0; p < run.W; p = Advanced(p, step)) {
    r = Truncated(std::min(static_cast<float>(r), run.W - p));
    for (int k = r; k >= 1; --k) run.Copy(Truncated(strip + p + k), 0, 1, run.H, Truncated(strip + p + 2 * r - k), 0);
    run.CopyColumns(Truncated(p), strip);
    co_await run.Yield();
  }
}

Steps<> RollRightToLeft(EffectRun& run) {
  int r = bandWidth(run);
  const float step = frontStep(run, r / 1.5f);
  const int strip = WideStrip(step);
  for (float p = run.W - strip; p >= -strip; p = Advanced(p, -step)) {
    r = Truncated(std::min(static_cast<float>(r), p));
    for (int k = r; k >= 1; --k) run.Copy(Truncated(p - r + k), 0, 1, run.H, Truncated(p - r - k), 0);
    run.CopyColumns(Truncated(p), strip);
    co_await run.Yield();
  }
}

Steps<> RollTopToBottom(EffectRun& run) {
  int r = bandWidth(run);
  const float step = frontStep(run, static_cast<float>(r / 4));
  const int strip = Strip(step);
  for (float p = 0; p < run.H; p = Advanced(p, step)) {
    r = Truncated(std::min(static_cast<float>(r), run.H - p));
    for (int k = r; k >= 1; --k) run.Copy(0, Truncated(strip + p + k), run.W, 1, 0, Truncated(strip + p + 2 * r - k));
    run.CopyRows(Truncated(p), strip);
    co_await run.Yield();
  }
}

Steps<> RollBottomToTop(EffectRun& run) {
  int r = bandWidth(run);
  const float step = frontStep(run, static_cast<float>(r / 4));
  const int strip = WideStrip(step);
  for (float p = run.H - strip; p >= -strip; p = Advanced(p, -step)) {
    const float c = std::max(p, 0.0f);
    r = Truncated(std::min(static_cast<float>(r), p));
    for (int k = r; k >= 1; --k) run.Copy(0, Truncated(c - r + k), run.W, 1, 0, Truncated(c - r - k));
    run.CopyRows(Truncated(c), strip);
    co_await run.Yield();
  }
}
