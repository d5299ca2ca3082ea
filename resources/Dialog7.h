#pragma once

#include "platform/ui/DialogTemplate.h"

// The Palette Options dialog: each picture's own palette or the fixed one, and clearing the
// picture area before each picture.
enum class PaletteDialogControl {
  PicturePalette = 101,
  FixedPalette = 102,
  ClearScreen = 103,
  Look3d = 104,
};

extern const DialogTemplate Dialog7;
