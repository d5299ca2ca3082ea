#include "display/effects/RunEffect.h"

#include "display/effects/EffectCharge.h"
#include "display/effects/EffectRun.h"
#include "display/effects/EffectTable.h"
#include "platform/ui/EffectPacer.h"

void RunEffect(EffectId effect, DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
               uint16_t effectSpeed) {
  const EffectEntry* entry = FindEffect(effect);
  if (!entry || width <= 0 || height <= 0) return;
  const EffectPacing pacing(effectSpeed, [=] { return EffectChargeLimit(effect, width, height, effectSpeed); });
  EffectRun run(source, width, height, target, x, y, effectSpeed);
  entry->Play(run);
}

const char* EffectName(EffectId effect) {
  const EffectEntry* entry = FindEffect(effect);
  return entry ? entry->Name : nullptr;
}
