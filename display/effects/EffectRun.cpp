#include "display/effects/EffectRun.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DrawingCost.h"
#include "platform/ui/EffectPacer.h"

int Truncated(float value) {
  // Clamped first: a float outside the int range has no defined truncation, and no area is that large.
  return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f));
}

float SpeedFactor(uint16_t effectSpeed) {
  if (effectSpeed >= 150) return (effectSpeed - 150) * 0.1f + 1;
  return 1 / ((150 - effectSpeed) * 0.1f + 1);
}

float BaseStep(int width, int height, float speedFactor) { return height / 600.0f * width / 800.0f * speedFactor; }

int Strip(float step) { return step <= 1 ? 1 : Truncated(step + 1); }

int WideStrip(float step) { return step <= 1 ? 1 : Truncated(step + 2); }

float Advanced(float position, float step) {
  const float next = position + step;
  if (next != position || step == 0) return next;
  return std::nextafter(position, step > 0 ? INFINITY : -INFINITY);
}

EffectRun::EffectRun(DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
                     uint16_t effectSpeed, EffectPacing& pacing)
    : W(width),
      H(height),
      a(BaseStep(width, height, SpeedFactor(effectSpeed))),
      s(Strip(a)),
      source(&source),
      target(&target),
      pacing(&pacing),
      X(x),
      Y(y) {}

EffectRun::EffectRun(ChargeMeter& meter, int width, int height, uint16_t effectSpeed)
    : W(width), H(height), a(BaseStep(width, height, SpeedFactor(effectSpeed))), s(Strip(a)), meter(&meter) {}

namespace {
// Cuts one axis of a copy so that both its destination and its source lie within [0, length).
bool clipAxis(long long& to, long long& from, long long& extent, long long length) {
  const long long cut = std::max({0LL, -to, -from});
  to += cut;
  from += cut;
  extent = std::min({extent - cut, length - to, length - from});
  return extent > 0;
}
}  // namespace

void EffectRun::Copy(int u, int v, int w, int h, int p, int q) {
  long long u2 = u, v2 = v, w2 = w, h2 = h, p2 = p, q2 = q;
  if (!clipAxis(u2, p2, w2, W) || !clipAxis(v2, q2, h2, H)) return;
  const int left = static_cast<int>(u2), top = static_cast<int>(v2);
  const int width = static_cast<int>(w2), height = static_cast<int>(h2);
  if (meter)
    meter->Drawn({left, top, left + width, top + height});
  else
    BitBlt(*target, X + left, Y + top, width, height, *source, static_cast<int>(p2), static_cast<int>(q2), SRCCOPY);
}

StepEnd EffectRun::Yield() {
  if (meter) {
    meter->StepEnded();
    return StepEnd(nullptr);
  }
  // The loop that resumes the effect handles the events; the step only ends its charges.
  PaceYield();
  return pacing->Pause();
}
