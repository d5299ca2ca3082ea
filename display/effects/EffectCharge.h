#pragma once

#include <cstdint>

#include "display/effects/EffectId.h"

// What the pacing charges an effect at the speed on an area of width x height that fills its window, in
// the cost model's microseconds before the speed's scale. The effect runs with nothing drawn, so this costs
// only its steps' arithmetic. 0 for an effect number outside the table or an empty area.
double EffectCharge(EffectId effect, int width, int height, uint16_t effectSpeed);

// The most the pacing charges an effect on an area of width x height. A small area takes many small steps
// and would run for minutes, so an area narrower than 640 or lower than 480 (a strip however long, a
// portrait area, a collage piece) is charged no more than the same effect at the same speed on 640 x 480.
// Larger areas have no limit.
double EffectChargeLimit(EffectId effect, int width, int height, uint16_t effectSpeed);
