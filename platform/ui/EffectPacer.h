#pragma once

#include <functional>

#include "platform/gdi/GdiTypes.h"

class QWidget;

// An effect is meant to last as long as its copies take on a slow display; here copies are nearly free. While
// an effect runs, drawing onto a window is therefore charged to a cost model, and the yield between two
// steps waits until the charged time has passed. The window is presented at most once per display frame
// during the effect, and at its end. Each drawing comes to the screen in its own span of its step's charged
// time; one charged longer than a frame comes from the top down, in the share of its rows that its span
// has covered, as on a display whose copies took that long.

// The cost model, in microseconds: each drawing call costs a fixed part and a part per row it covers; each
// step costs a part per pixel it changed on the window (overlapping copies of one step count once). A window
// larger than the reference area is charged as if it were that large, as a larger screen comes with a
// faster display: presenting a whole window never costs more than presenting the reference area.
struct DrawingCost {
  static constexpr double PER_CALL = 607;
  static constexpr double PER_ROW = 0.68;
  static constexpr double PER_CHANGED_PIXEL = 0.15;
  static constexpr double REFERENCE_AREA = 640 * 480;

  // Above the usual speed an effect's charges shrink steeply, as if the display were faster too. Many
  // effects cap their step, so speed alone barely shortens them, and a user who asks for a faster
  // speed expects every effect to be much faster.
  static constexpr double USUAL_SPEED = 150;
  static constexpr double SPEED_EXPONENT = 3.5;
  static double ScaleForSpeed(unsigned speed);
};

// While one lives, the program is running an effect at `speed`: window drawing is charged and presented as
// above.
class EffectPacing {
 public:
  explicit EffectPacing(unsigned speed);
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
