#pragma once

#include "platform/ui/DialogTemplate.h"

// The Display Effects dialog: which transition effects the shows use, in which order, how fast.
enum class EffectsDialogControl {
  EffectList = 101,
  SelectNone = 102,
  SelectAll = 103,
  Look3d = 104,
  Order = 105,
  Speed = 106,
};

extern const DialogTemplate Dialog3;
