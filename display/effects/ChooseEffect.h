#pragma once

#include <optional>

#include "display/effects/SelectedEffects.h"

// The effect for the next picture: with a non-zero effectsOrder a random entry of the list, (n * Rand())
// div 32768 among its n entries; otherwise the entry at effectIndex, which moves on and wraps to the first.
// Effect 0 when there is no list.
EffectId ChooseEffect(const std::optional<SelectedEffects>& effects, int effectsOrder, int& effectIndex);
