#include <cstdlib>

#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

// Alternate pieces come in from opposite edges.

// The strips grow their step from the visible length + 10, the halves from the visible length + 1.

void HorizontalHalves(EffectRun& run) {
  const int W = run.W, H = run.H;
  SlideOpposing(
      run, -W, W, 0,
      [&](float pl, float pr) {
        run.Copy(0, 0, T(W + pl), H / 2, T(-pl), 0);
        run.Copy(T(pr), H / 2, W - T(pr), H - H / 2, 0, H / 2);
      },
      [&](float pl) { return GrowingStep(run, std::abs(W + T(pl)), 1); });
}

void VerticalHalves(EffectRun& run) {
  const int W = run.W, H = run.H;
  SlideOpposing(
      run, -H, H, 0,
      [&](float pt, float pb) {
        run.Copy(0, 0, W / 2, T(H + pt), 0, T(-pt));
        run.Copy(W / 2, T(pb), W - W / 2, H - T(pb), W / 2, 0);
      },
      [&](float pt) { return GrowingStep(run, std::abs(H + T(pt)), 1); });
}

void HorizontalStrips(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float band = H / 14.0f;
  SlideOpposing(
      run, -W, W, 0,
      [&](float pl, float pr) {
        for (int k = 0; k <= 12; k += 2) {
          const float y0 = band * k, y1 = band + y0;
          run.Copy(0, T(y0), T(W + pl), T(band + 1), T(-pl), T(y0));
          run.Copy(T(pr), T(y1), W - T(pr), T(band + 1), 0, T(y1));
        }
      },
      [&](float pl) { return GrowingStep(run, std::abs(W + T(pl)), 10); });
}

void VerticalStrips(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float band = W / 18.0f;
  SlideOpposing(
      run, -H, H, 0,
      [&](float pt, float pb) {
        for (int k = 0; k <= 16; k += 2) {
          const float x0 = band * k, x1 = band + x0;
          run.Copy(T(x0), 0, T(band + 1), T(H + pt), T(x0), T(-pt));
          run.Copy(T(x1), T(pb), T(band + 1), H - T(pb), T(x1), 0);
        }
      },
      [&](float pt) { return GrowingStep(run, std::abs(H + T(pt)), 10); });
}
