/*
 * Connects the settings table to the settings file: a call finds its row with SpecOf and passes
 * section, key and text on. Reads also send the reader's default, so a missing key needs no
 * handling here. Each operation works on the file by name or on a document already being edited,
 * and both forms take their defaults from the same two helpers.
 */
#include "settings/Settings.h"

#include "platform/profile/PrivateProfile.h"
#include "platform/system/Directories.h"
#include "platform/system/Places.h"

namespace {

std::string defaultText(SettingRead read) {
  // DefaultSlot would give an index past the array for an unpaired reader, but SettingRead's
  // compile-time constructor rejects such pairs, so no check is needed.
  const SettingDefault& entry = SpecOf(read.setting).defaults[DefaultSlot(read.setting, read.reader)];
  // A computed default wins over the text and runs at each read, even when the file holds a value.
  return entry.computed != nullptr ? entry.computed() : std::string(entry.text);
}

int defaultNumber(SettingRead read) { return static_cast<int>(ParseProfileNumber(defaultText(read))); }

}  // namespace

std::string DefaultPictureDirectory() { return PicturesDirectory().value_or(HomeDirectory()).string(); }

unsigned ReadSettingNumber(SettingRead read) {
  const SettingSpec& spec = SpecOf(read.setting);
  return GetPrivateProfileInt(spec.section, spec.key, defaultNumber(read), kSettingsFileName);
}

bool ReadSettingFlag(SettingRead read) { return ReadSettingNumber(read) != 0; }

std::string ReadSettingText(SettingRead read) {
  const SettingSpec& spec = SpecOf(read.setting);
  return GetPrivateProfileString(spec.section, spec.key, defaultText(read), kSettingsFileName);
}

bool WriteSetting(Setting setting, std::string_view text) {
  const SettingSpec& spec = SpecOf(setting);
  return WritePrivateProfileString(spec.section, spec.key, text, kSettingsFileName);
}

bool WriteSetting(Setting setting, unsigned number) { return WriteSetting(setting, std::to_string(number)); }

unsigned ReadSettingNumber(const ProfileDocument& document, SettingRead read) {
  const SettingSpec& spec = SpecOf(read.setting);
  return document.GetInt(spec.section, spec.key, defaultNumber(read));
}

std::string ReadSettingText(const ProfileDocument& document, SettingRead read) {
  const SettingSpec& spec = SpecOf(read.setting);
  return document.GetString(spec.section, spec.key, defaultText(read));
}

bool WriteSetting(ProfileDocument& document, Setting setting, std::string_view text) {
  const SettingSpec& spec = SpecOf(setting);
  return document.Write(spec.section, spec.key, text);
}
