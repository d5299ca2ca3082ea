#pragma once

#include <cstdint>

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Steps.h"

class ChargeMeter;
class EffectPacing;

// Truncation toward zero of an effect's real position into a pixel coordinate or length.
int Truncated(float value);

// Speed factor and base step of an effect run: the base step grows with the area relative to 800 x 600.
float SpeedFactor(uint16_t effectSpeed);
float BaseStep(int width, int height, float speedFactor);

// Strip widths that keep consecutive strips of a step overlapping.
int Strip(float step);
int WideStrip(float step);

// The next position after moving by step. Where single precision cannot represent the move (a very small
// step far from zero) it moves by one representable value instead, so that every loop ends.
float Advanced(float position, float step);

// One run of an effect: the memory picture, the window, where the area lies in it, and the run's base step.
// Effects issue only copies from the source to the target and one yield per step; an effect is a coroutine
// that suspends at each yield (co_await run.Yield()).
class EffectRun {
 public:
  EffectRun(DeviceContext& source, int width, int height, DeviceContext& target, int x, int y, uint16_t effectSpeed,
            EffectPacing& pacing);
  // A run that draws nothing: its copies, as they would reach a window of the area's size, and its steps
  // go to the meter instead, and it does not yield.
  EffectRun(ChargeMeter& meter, int width, int height, uint16_t effectSpeed);

  const int W;
  const int H;
  const float a;  // base step
  const int s;    // strip width of the base step

  // Copies (u, v, w, h) of the area from (p, q) of the memory picture. Parts outside the area or the
  // picture are cut off here, so no copy reads or writes beyond them.
  void Copy(int u, int v, int w, int h, int p, int q);
  void CopyInPlace(int u, int v, int w, int h) { Copy(u, v, w, h, u, v); }
  void CopyWholeArea() { CopyInPlace(0, 0, W, H); }
  void CopyColumns(int x, int width) { CopyInPlace(x, 0, width, H); }
  void CopyRows(int y, int height) { CopyInPlace(0, y, W, height); }
  // The strips at p and at W - p (or H - p), both in place: the two sides of a two-sided wipe.
  void CopyMirroredColumns(float p, int width) {
    CopyColumns(Truncated(p), width);
    CopyColumns(Truncated(static_cast<float>(W) - p), width);
  }
  void CopyMirroredRows(float p, int height) {
    CopyRows(Truncated(p), height);
    CopyRows(Truncated(static_cast<float>(H) - p), height);
  }

  // The end of a step: suspends the effect until its driver resumes it for the next, once the step's
  // charged time has passed.
  StepEnd Yield();

 private:
  DeviceContext* source = nullptr;
  DeviceContext* target = nullptr;
  ChargeMeter* meter = nullptr;
  EffectPacing* pacing = nullptr;
  const int X = 0;
  const int Y = 0;
};
