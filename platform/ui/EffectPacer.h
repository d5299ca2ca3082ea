#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/DrawingCost.h"
#include "platform/ui/Steps.h"

class QWidget;

// An effect is meant to last as long as its copies take on a slow display; here copies are nearly free. While
// an effect runs, drawing onto a window is therefore charged to a cost model, and its next step is not
// resumed before the charged time has passed. The window is presented at most once per display frame
// during the effect, and at its end. Each drawing comes to the screen in its own span of its step's charged
// time; one charged longer than a frame comes from the top down, in the share of its rows that its span
// has covered, as on a display whose copies took that long. The charges are those of DrawingCost, scaled
// for the speed.

// While one lives, the program is running an effect at `speed`: window drawing is charged and presented as
// above. Its charges stop accumulating once they reach what `chargeLimit` gives (in the cost model's
// microseconds, before the speed's scale; none when empty), which is asked only when the effect is paced.
// The effect draws in steps: while one runs, the window's drawing is charged to it; at its end (a yield)
// the step's pixels are charged, and the next step is due once the charged time has passed. The wait
// is its driver's: between steps the program's loop goes on handling events, and presents the windows
// of every effect when a display frame is due. Several effects (in several windows) may be in progress
// at once, each with its own charges, presented on one frame grid.
class EffectPacing {
 public:
  explicit EffectPacing(unsigned speed, const std::function<double()>& chargeLimit = {});
  ~EffectPacing();
  EffectPacing(const EffectPacing&) = delete;
  EffectPacing& operator=(const EffectPacing&) = delete;

  // Suspends the effect until its next step is due (at the end of a step, once PaceYield has charged
  // its changed pixels).
  StepEnd Pause();
  // The next step may start: its charged time has passed (or pacing is off, or the program has been
  // asked to end, when an effect goes on at full speed).
  bool Due() const;
  // Presents what has come to the screen, when a display frame is due.
  void PresentFrame();
  // When the driver is next needed: the sooner of the next step and the next display frame.
  std::chrono::steady_clock::time_point WakeTime() const;
  // The same as a tick of GetTickCount, rounded up.
  uint32_t WakeTick() const;
  // Waits until the next step is due, presenting the frames that fall due meanwhile.
  void WaitUntilDue();
  // The effect has ended: everything drawn is presented.
  void Finish();

  // The step running now draws again (a resumption).
  void Resumed();

  struct State;

 private:
  std::unique_ptr<State> state_;  // none when pacing is off
};

// Runs steps to their end at once, waiting out each step's charged time.
template <class Result>
Result RunSteps(Steps<Result> steps) {
  while (!steps.Done()) {
    if (EffectPacing* pacing = steps.PacedBy()) pacing->WaitUntilDue();
    steps.Resume();
  }
  return steps.TakeResult();
}

// A window reports each drawing on its surface here; it is presented now, or, during an effect, when a
// frame is due.
void PresentDrawing(QWidget& host, const RECT& area);

// Every yield of the program (PeekMessage, the end of an effect's step) calls this: it tells the yield
// observer, and during an effect's step it ends the step's charges (EffectPacing::Yield).
void PaceYield();

// Pacing is on in the program; tests switch it off, so that effects run without waiting and every drawing
// is presented at once.
void SetEffectPacing(bool on);

// Test and measurement seam: called at every yield.
void SetYieldObserver(std::function<void()> observer);

// Test seam: the clock the pacing reads and waits on. While one is set, the pacing asks it for the time
// and hands it each wait; null restores the system's steady clock.
class PacingClock {
 public:
  virtual ~PacingClock() = default;
  virtual std::chrono::steady_clock::time_point Now() = 0;
  virtual void SleepUntil(std::chrono::steady_clock::time_point when) = 0;
};
void SetPacingClock(PacingClock* clock);
