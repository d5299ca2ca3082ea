#pragma once

// A transition effect number; 0 to EFFECT_COUNT - 1 name an effect, anything else copies nothing.
using EffectId = int;
constexpr int EFFECT_COUNT = 37;
