/*
 * Collects settings in memory, one entry per key, and writes them in the order first set, inside a
 * single profile edit.
 */
#include "settings/SettingsSave.h"

#include <algorithm>

#include "platform/profile/PrivateProfile.h"

void SettingsSave::Set(Setting setting, std::string_view text) {
  const auto same =
      std::find_if(values_.begin(), values_.end(), [setting](const auto& value) { return value.first == setting; });
  if (same != values_.end())
    same->second = text;
  else
    values_.emplace_back(setting, text);
}

void SettingsSave::Set(Setting setting, unsigned number) { Set(setting, std::to_string(number)); }

bool SettingsSave::ApplyTo(ProfileDocument& document) const {
  // Stops at the first refused write, leaving earlier values in the document, so the caller must
  // abandon the edit on false.
  return std::all_of(values_.begin(), values_.end(),
                     [&document](const auto& value) { return WriteSetting(document, value.first, value.second); });
}

bool SettingsSave::Commit() const {
  return EditPrivateProfile(kSettingsFileName, [this](ProfileDocument& document) { return ApplyTo(document); });
}
