#pragma once

#include <chrono>
#include <functional>

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/DrawingCost.h"

class QWidget;

// An effect is meant to last as long as its copies take on a slow display; here copies are nearly free. While
// an effect runs, drawing onto a window is therefore charged to a cost model, and the yield between two
// steps waits until the charged time has passed. The window is presented at most once per display frame
// during the effect, and at its end. Each drawing comes to the screen in its own span of its step's charged
// time; one charged longer than a frame comes from the top down, in the share of its rows that its span
// has covered, as on a display whose copies took that long. The charges are those of DrawingCost, scaled
// for the speed.

// While one lives, the program is running an effect at `speed`: window drawing is charged and presented as
// above. Its charges stop accumulating once they reach what `chargeLimit` gives (in the cost model's
// microseconds, before the speed's scale; none when empty), which is asked only when the effect is paced.
class EffectPacing {
 public:
  explicit EffectPacing(unsigned speed, const std::function<double()>& chargeLimit = {});
  ~EffectPacing();
  EffectPacing(const EffectPacing&) = delete;
  EffectPacing& operator=(const EffectPacing&) = delete;
};

// A window reports each drawing on its surface here; it is presented now, or, during an effect, when a
// frame is due.
void PresentDrawing(QWidget& host, const RECT& area);

// Every yield of the program (PeekMessage) calls this: during an effect it waits out the charged time and
// presents the windows when a frame is due.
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
