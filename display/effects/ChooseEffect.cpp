#include "display/effects/ChooseEffect.h"

#include <cstdint>

#include "platform/system/Random.h"

EffectId ChooseEffect(const std::optional<SelectedEffects>& effects, int effectsOrder, int& effectIndex) {
  if (!effects || effects->empty()) return 0;
  const auto count = static_cast<int32_t>(effects->size());
  if (effectsOrder != 0) return (*effects)[count * Rand() / RAND_LIMIT];
  const int32_t index = effectIndex >= 0 && effectIndex < count ? effectIndex : 0;
  effectIndex = index + 1 < count ? index + 1 : 0;
  return (*effects)[index];
}
