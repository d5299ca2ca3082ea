#pragma once

#include "display/effects/EffectId.h"
#include "display/effects/EffectRun.h"
#include "platform/ui/Steps.h"

struct EffectEntry {
  const char* Name;  // as the effects dialog lists it
  Steps<> (*Run)(EffectRun&);
  // The pattern can end with a few pixels, a band or a last row short of the picture (odd sizes, extreme
  // steps); one last copy of the whole area then closes it, after the pattern has run as it is.
  bool EndsWithWholeCopy;
};

// The effect's steps on the run, the closing copy included.
Steps<> PlayEffect(const EffectEntry& entry, EffectRun& run);

// The entry of an effect number, or null outside 0 to EFFECT_COUNT - 1.
const EffectEntry* FindEffect(EffectId effect);
