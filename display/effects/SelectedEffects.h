#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "display/effects/EffectId.h"

// The effects a show window uses, in the order of the settings text: 1 to EFFECT_COUNT numbers. No list
// means that pictures are drawn straight onto the window, without an effect.
using SelectedEffects = std::vector<EffectId>;

// Reads SelectedEffects of section Effects; every effect when the key is missing, no list when it is blank.
std::optional<SelectedEffects> LoadSelectedEffects();

// The list a settings text gives: comma-separated decimal numbers, each read like "%d" (blanks, a sign,
// digits, anything after them ignored). Tokens that do not start with a number, or whose number names no
// effect (outside 0 to EFFECT_COUNT - 1), are skipped, and entries past the EFFECT_COUNT-th are ignored.
// No list when nothing is left.
std::optional<SelectedEffects> ParseSelectedEffects(std::string_view text);
