/*
 * Prices an effect by playing its real pattern against a meter instead of a window, so the charge
 * follows the same loops and clipping as a drawn run.
 */
#include "display/effects/EffectCharge.h"

#include <cmath>

#include "display/effects/EffectRun.h"
#include "display/effects/EffectTable.h"
#include "platform/ui/DrawingCost.h"
#include "platform/ui/EffectPacer.h"

double EffectCharge(EffectId effect, int width, int height, uint16_t effectSpeed) {
  const EffectEntry* entry = FindEffect(effect);
  if (!entry || width <= 0 || height <= 0) return 0;
  ChargeMeter meter(width, height);
  EffectRun run(meter, width, height, effectSpeed);
  RunSteps(PlayEffect(*entry, run));
  // Read only after RunSteps has played everything, the closing copy of PlayEffect included.
  return meter.Microseconds();
}

double EffectChargeLimit(EffectId effect, int width, int height, uint16_t effectSpeed) {
  if (width >= DrawingCost::REFERENCE_WIDTH && height >= DrawingCost::REFERENCE_HEIGHT) return INFINITY;
  return EffectCharge(effect, DrawingCost::REFERENCE_WIDTH, DrawingCost::REFERENCE_HEIGHT, effectSpeed);
}
