/*
 * Each effect gives SlideOpposing two callbacks: one copies both groups of pieces at the current
 * positions, the other works out the next step from the leading position. Both groups travel the
 * full length by the same steps and so arrive together. The callbacks capture locals by reference,
 * which holds because the effect awaits the slide to its end.
 */
#include <cstdlib>

#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

// Alternate pieces come in from opposite edges.

// The strips grow their step from the visible length + 10, the halves from the visible length + 1.

Steps<> HorizontalHalves(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -W, W, 0,
      [&](float pl, float pr) {
        // With W = 800 and pl = -600, picture columns 600 to 799 show at the left edge.
        run.Copy(0, 0, Truncated(W + pl), H / 2, Truncated(-pl), 0);
        // H - H / 2 gives the lower half the odd row: 300 and 301 for H = 601.
        run.Copy(Truncated(pr), H / 2, W - Truncated(pr), H - H / 2, 0, H / 2);
      },
      [&](float pl) { return GrowingStep(run, std::abs(W + Truncated(pl)), 1); });
}

Steps<> VerticalHalves(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -H, H, 0,
      [&](float pt, float pb) {
        run.Copy(0, 0, W / 2, Truncated(H + pt), 0, Truncated(-pt));
        run.Copy(W / 2, Truncated(pb), W - W / 2, H - Truncated(pb), W / 2, 0);
      },
      [&](float pt) { return GrowingStep(run, std::abs(H + Truncated(pt)), 1); });
}

Steps<> HorizontalStrips(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float band = H / 14.0f;
  co_await SlideOpposing(
      run, -W, W, 0,
      [&](float pl, float pr) {
        // Each pass draws band k and band k + 1, so k up to 12 covers all 14.
        for (int k = 0; k <= 12; k += 2) {
          const float y0 = band * k, y1 = band + y0;
          // The extra row closes rounding gaps: for H = 480, band 3 starts at 102 and band 4 at
          // 137, but a band truncates to 34 rows.
          run.Copy(0, Truncated(y0), Truncated(W + pl), Truncated(band + 1), Truncated(-pl), Truncated(y0));
          run.Copy(Truncated(pr), Truncated(y1), W - Truncated(pr), Truncated(band + 1), 0, Truncated(y1));
        }
      },
      [&](float pl) { return GrowingStep(run, std::abs(W + Truncated(pl)), 10); });
}

Steps<> VerticalStrips(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float band = W / 18.0f;
  co_await SlideOpposing(
      run, -H, H, 0,
      [&](float pt, float pb) {
        for (int k = 0; k <= 16; k += 2) {
          const float x0 = band * k, x1 = band + x0;
          run.Copy(Truncated(x0), 0, Truncated(band + 1), Truncated(H + pt), Truncated(x0), Truncated(-pt));
          run.Copy(Truncated(x1), Truncated(pb), Truncated(band + 1), H - Truncated(pb), Truncated(x1), 0);
        }
      },
      [&](float pt) { return GrowingStep(run, std::abs(H + Truncated(pt)), 10); });
}
