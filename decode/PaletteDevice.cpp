/*
 * Defines the one shared flag, false until something assigns it.
 */
#include "decode/PaletteDevice.h"

bool PaletteDevice = false;
