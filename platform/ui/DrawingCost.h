#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"

class QRegion;

// The cost model of drawing during an effect, in microseconds: each drawing call costs a fixed part and a
// part per row it covers; each step costs a part per pixel it changed on the window (overlapping copies of
// one step count once). A window larger than the reference area is charged as if it were that large, as a
// larger screen comes with a faster display: presenting a whole window never costs more than presenting
// the reference area.
struct DrawingCost {
  static constexpr double PER_CALL = 607;
  static constexpr double PER_ROW = 0.68;
  static constexpr double PER_CHANGED_PIXEL = 0.15;
  static constexpr int REFERENCE_WIDTH = 640;
  static constexpr int REFERENCE_HEIGHT = 480;
  static constexpr double REFERENCE_AREA = double(REFERENCE_WIDTH) * REFERENCE_HEIGHT;

  static double OfCall(int rows) { return PER_CALL + PER_ROW * rows; }
  static double OfChangedPixels(const QRegion& changed, double windowArea);

  // Above the usual speed an effect's charges shrink steeply, as if the display were faster too. Many
  // effects cap their step, so speed alone barely shortens them, and a user who asks for a faster
  // speed expects every effect to be much faster.
  static constexpr double USUAL_SPEED = 150;
  static constexpr double SPEED_EXPONENT = 3.5;
  static double ScaleForSpeed(unsigned speed);
};

// The cost model applied to drawing that reaches no screen: the charges of copies onto a window of
// width x height, step by step, as the pacing charges them there, before the speed's scale and without
// the time passing. Drawing after the last step is charged its calls only, as in the pacing.
class ChargeMeter {
 public:
  ChargeMeter(int width, int height) : windowArea_(double(width) * height) {}

  void Drawn(const RECT& area);
  void StepEnded();
  double Microseconds() const { return charged_; }

 private:
  double windowArea_;
  std::vector<RECT> step_;
  double charged_ = 0;
};
