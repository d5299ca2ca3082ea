#include <cstdlib>

#include "display/effects/EffectPatterns.h"
#include "display/effects/SlideMotion.h"

// Pieces of the picture slide in from the edges and meet inside the area.

Steps<> SlideVerticalToCentre(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -(H / 2), H, H / 2,
      [&](float pt, float pb) {
        run.Copy(0, 0, W, Truncated(H / 2 + 1 + pt), 0, Truncated(-pt));
        run.Copy(0, Truncated(pb), W, H - Truncated(pb) + 1, 0, H / 2);
      },
      [&](float pt) { return GrowingStep(run, std::abs(H + Truncated(pt)), 1); });
}

Steps<> SlideHorizontalToCentre(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -(W / 2), W, W / 2,
      [&](float pl, float pr) {
        run.Copy(0, 0, Truncated(W / 2 + 1 + pl), H, Truncated(-pl), 0);
        run.Copy(Truncated(pr), 0, W - Truncated(pr), H, W / 2, 0);
      },
      [&](float pl) { return GrowingStep(run, std::abs(W + Truncated(pl)), 1); });
}

Steps<> SlideCornersToCentre(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float q = static_cast<float>(W) / H;
  float pl = -(W / 2), pr = W, pt = -(H / 2), pb = H;
  for (float d = run.a; pt < d;) {
    pl = std::min(pl, 0.0f);
    pr = std::max(pr, static_cast<float>(W / 2));
    pt = std::min(pt, 0.0f);
    pb = std::max(pb, static_cast<float>(H / 2));
    run.Copy(0, 0, Truncated(W / 2 + 1 + pl), Truncated(H / 2 + 1 + pt), Truncated(-pl), Truncated(-pt));
    run.Copy(Truncated(pr), 0, W - Truncated(pr), Truncated(H / 2 + 1 + pt), W / 2, Truncated(-pt));
    run.Copy(0, Truncated(pb), Truncated(pl) + W / 2 + 1, H - Truncated(pb), Truncated(-pl), H / 2);
    run.Copy(Truncated(pr), Truncated(pb), W - Truncated(pr), H - Truncated(pb), W / 2, H / 2);
    co_await run.Yield();
    // Half the cap and twice the divisor of the other slides.
    d = std::min(SLIDE_CAP / 2,
                 (std::abs(H + Truncated(pt)) + 1) * run.a * (std::abs(W + Truncated(pl)) + 30) / (W + 30) / 10);
    pl += d * q;
    pr -= d * q;
    pt = Advanced(pt, d);
    pb -= d;
  }
}

// Two phases, each with its own step starting at the base step: the outer thirds of one axis come in from
// its ends, then the middle third closes along the other axis.
Steps<> SlideInHorizontalThenVertical(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -(W / 3), W, (2 * W) / 3,
      [&](float pl, float pr) {
        run.Copy(0, 0, Truncated(W / 3 + 1 + pl), H, Truncated(-pl), 0);
        run.Copy(Truncated(pr), 0, W - Truncated(pr), H, (2 * W) / 3, 0);
      },
      [&](float pl) { return std::min(SLIDE_CAP, (std::abs(W + Truncated(pl)) + 1) * run.a / 15); });
  co_await SlideOpposing(
      run, -(H / 2), H, H / 2,
      [&](float pt, float pb) {
        run.Copy(W / 3, 0, W / 3 + 1, Truncated(H / 2 + 1 + pt), W / 3, Truncated(-pt));
        run.Copy(W / 3, Truncated(pb), W / 3 + 1, H - Truncated(pb), W / 3, H / 2);
      },
      [&](float pt) { return std::min(SLIDE_CAP, (std::abs(H + Truncated(pt)) + 1) * run.a / 5 / 3); });
}

Steps<> SlideInVerticalThenHorizontal(EffectRun& run) {
  const int W = run.W, H = run.H;
  co_await SlideOpposing(
      run, -(H / 3), H, (2 * H) / 3,
      [&](float pt, float pb) {
        run.Copy(0, 0, W, Truncated(H / 3 + 1 + pt), 0, Truncated(-pt));
        run.Copy(0, Truncated(pb), W, H - Truncated(pb), 0, (2 * H) / 3);
      },
      [&](float pt) { return std::min(SLIDE_CAP, (std::abs(H + Truncated(pt)) + 1) * run.a / 15); });
  co_await SlideOpposing(
      run, -(W / 2), W, W / 2,
      [&](float pl, float pr) {
        run.Copy(0, H / 3, Truncated(W / 2 + 1 + pl), H / 3 + 1, Truncated(-pl), H / 3);
        run.Copy(Truncated(pr), H / 3, W - Truncated(pr), H / 3 + 1, W / 2, H / 3);
      },
      [&](float pl) { return std::min(SLIDE_CAP, (std::abs(W + Truncated(pl)) + 1) * run.a / 5 / 3); });
}
