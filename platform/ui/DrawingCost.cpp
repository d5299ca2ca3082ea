/*
 * Computes what drawing costs from the areas drawn, and sums it up step by step in ChargeMeter.
 */
#include "platform/ui/DrawingCost.h"

#include <QRegion>

#include <algorithm>
#include <cmath>

double DrawingCost::OfChangedPixels(const QRegion& changed, double windowArea) {
  double pixels = 0;
  for (const QRect& rect : changed) pixels += double(rect.width()) * rect.height();
  // A full repaint at 1280 x 960 is scaled by 0.25 and costs 46080, the same as one at 640 x 480.
  return PER_CHANGED_PIXEL * pixels * std::min(1.0, REFERENCE_AREA / std::max(1.0, windowArea));
}

double DrawingCost::ScaleForSpeed(unsigned speed) {
  if (speed <= USUAL_SPEED) return 1;
  // Speed 300 gives 0.5 to the power 3.5, about 0.088.
  return std::pow(USUAL_SPEED / speed, SPEED_EXPONENT);
}

void ChargeMeter::Drawn(const RECT& area) {
  if (area.empty()) return;
  charged_ += DrawingCost::OfCall(area.height());
  step_.push_back(area);
}

void ChargeMeter::StepEnded() {
  QRegion changed;
  for (const RECT& area : step_) changed += QRect(area.left, area.top, area.width(), area.height());
  charged_ += DrawingCost::OfChangedPixels(changed, windowArea_);
  step_.clear();
}
