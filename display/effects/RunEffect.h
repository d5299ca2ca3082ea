#pragma once

#include <cstdint>

#include "display/effects/EffectId.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Steps.h"

// Brings the memory picture (source, width x height at its origin) onto the window (target, the area's
// top-left corner at x, y) piece by piece in the pattern of the effect, one yield per step; the speed sets
// the step. Ends with the whole area showing the picture. An effect number outside the table copies nothing.
// Paced, it is charged no more than EffectChargeLimit allows. The steps suspend at each yield, and
// their driver resumes them once the step's charged time has passed (Steps::PacedBy).
Steps<> EffectSteps(EffectId effect, DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
                    uint16_t effectSpeed);

// The same run to its end at once, waiting out the charged times.
void RunEffect(EffectId effect, DeviceContext& source, int width, int height, DeviceContext& target, int x, int y,
               uint16_t effectSpeed);

// The effect's name as the effects dialog lists it, or null for a number outside the table.
const char* EffectName(EffectId effect);
