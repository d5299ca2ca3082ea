/*
 * Joins table, run and pacing for one effect on a window: EffectSteps plays it as resumable steps,
 * and RunEffect drives those steps to their end in one call.
 */
#include "display/effects/RunEffect.h"

#include "display/effects/EffectCharge.h"
#include "display/effects/EffectRun.h"
#include "display/effects/EffectTable.h"
#include "platform/ui/EffectPacer.h"

// Source and target are held by reference, so both must outlive the returned steps.
Steps<> EffectSteps(EffectId effect, DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
                    uint16_t effectSpeed) {
  const EffectEntry* entry = FindEffect(effect);
  if (!entry || width <= 0 || height <= 0) co_return;
  // Declared before the run, which keeps a pointer to it; the limit's arguments are captured by
  // value.
  EffectPacing pacing(effectSpeed, [=] { return EffectChargeLimit(effect, width, height, effectSpeed); });
  EffectRun run(source, width, height, target, x, y, effectSpeed, pacing);
  co_await PlayEffect(*entry, run);
  // The last drawing's charged time passes before the effect is over.
  if (!pacing.Due()) co_await pacing.Pause();
  pacing.Finish();
}

void RunEffect(EffectId effect, DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
               uint16_t effectSpeed) {
  RunSteps(EffectSteps(effect, source, width, height, target, x, y, effectSpeed));
}

const char* EffectName(EffectId effect) {
  const EffectEntry* entry = FindEffect(effect);
  return entry ? entry->Name : nullptr;
}
