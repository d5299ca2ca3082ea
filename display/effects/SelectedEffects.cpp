#include "display/effects/SelectedEffects.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "settings/Settings.h"

namespace {
// A token read like "%d"; nothing when it holds no number.
std::optional<EffectId> parseToken(std::string_view token) {
  std::size_t i = 0;
  while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i]))) ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  if (i == token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return std::nullopt;
  long long value = 0;
  // Saturated: a number this large names no effect either way.
  for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
    value = std::min<long long>(value * 10 + (token[i] - '0'), INT_MAX);
  return static_cast<EffectId>(negative ? -value : value);
}
}  // namespace

std::optional<SelectedEffects> ParseSelectedEffects(std::string_view text) {
  SelectedEffects effects;
  while (!text.empty() && effects.size() < EFFECT_COUNT) {
    const std::size_t comma = text.find(',');
    // A number that names no effect (a hand-edited file) is left out: it would copy nothing, so
    // the pictures that drew it would never reach the window.
    if (const auto effect = parseToken(text.substr(0, comma)); effect && *effect >= 0 && *effect < EFFECT_COUNT)
      effects.push_back(*effect);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  if (effects.empty()) return std::nullopt;
  return effects;
}

std::optional<SelectedEffects> LoadSelectedEffects() {
  return ParseSelectedEffects(ReadSettingText({Setting::SelectedEffects, SettingReader::EffectList}));
}
