#pragma once

#include <algorithm>
#include <cstdlib>

#include "display/effects/EffectRun.h"
#include "platform/ui/Steps.h"

// The largest step of a slide.
constexpr float SLIDE_CAP = 30;

// The step of most slides: it grows with the part already visible, up to the cap.
inline float GrowingStep(const EffectRun& run, int visible, int margin) {
  return std::min(SLIDE_CAP, (visible + margin) * run.a / 5);
}

// One axis of a slide: the picture enters from the start of the axis (its position runs from -length up to 0)
// or from its end (from length - 1 down to 0). Positions past the final place are clamped.
class SlideAxis {
 public:
  SlideAxis(int length, bool fromStart) : length(length), fromStart(fromStart), p(fromStart ? -length : length - 1) {}

  bool IsShort(float step) const { return fromStart ? p < step : p > -step; }
  void Clamp() { p = fromStart ? std::min(p, 0.0f) : std::max(p, 0.0f); }
  void Advance(float step) { p = Advanced(p, fromStart ? step : -step); }

  // Where the visible part lies on the window, where it comes from in the picture, and its length.
  int To() const { return fromStart ? 0 : Truncated(p); }
  int From() const { return fromStart ? Truncated(-p) : 0; }
  int Extent() const { return fromStart ? Truncated(length + p) : length - Truncated(p); }
  int Visible() const { return fromStart ? std::abs(length + Truncated(p)) : std::abs(length - Truncated(p)); }

 private:
  int length;
  bool fromStart;
  float p;
};

// Two pieces slide in from opposite ends of an axis: the leading position runs up to 0, the trailing one
// down to trailPlace. Each step copies both pieces, yields, and moves both by the step that nextStep gives
// for the leading position.
template <class CopyPieces, class NextStep>
Steps<> SlideOpposing(EffectRun& run, float lead, float trail, float trailPlace, CopyPieces copyPieces,
                      NextStep nextStep) {
  for (float d = run.a; lead < d;) {
    lead = std::min(lead, 0.0f);
    trail = std::max(trail, trailPlace);
    copyPieces(lead, trail);
    co_await run.Yield();
    d = nextStep(lead);
    lead = Advanced(lead, d);
    trail -= d;
  }
}
