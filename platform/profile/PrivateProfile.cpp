/*
 * Answers every read by loading and parsing the file anew and querying the resulting document, so
 * nothing is cached between calls. Writes all pass through EditPrivateProfile, which has the edit
 * run on a freshly read document. ProfilePath settles the location for both.
 */
#include "platform/profile/PrivateProfile.h"

#include <algorithm>

#include "platform/profile/ProfileFile.h"
#include "platform/system/Directories.h"

namespace {

// An unreadable file reads like a missing one: every read gives its default.
ProfileDocument load(std::string_view file) {
  return LoadProfileDocument(ProfilePath(file)).value_or(ProfileDocument());
}

}  // namespace

std::filesystem::path ProfilePath(std::string_view file) {
  const std::filesystem::path path(file);
  // "a.ini" goes to the settings directory, while "./a.ini" has a parent path and stays relative
  // to the working directory.
  return path.has_parent_path() ? path : SettingsDirectory() / path;
}

unsigned GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view file) {
  return load(file).GetInt(section, key, defaultValue);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view file) {
  return load(file).GetString(section, key, defaultValue);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t size, std::string_view file) {
  std::string value = GetPrivateProfileString(section, key, defaultValue, file);
  // A size of 16 keeps at most 15 characters; 0 and 1 both give an empty string. Zero is tested
  // first because size - 1 would wrap to a huge number and cut nothing.
  value.resize(std::min(value.size(), size == 0 ? 0 : size - 1));
  return value;
}

std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file) {
  return load(file).GetKeys(section);
}

std::vector<ProfileEntry> GetPrivateProfileEntries(std::string_view section, std::string_view file) {
  return load(file).GetEntries(section);
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, std::string_view file) {
  return EditPrivateProfile(file, [&](ProfileDocument& document) {
    // Without a key the value is ignored. Deleting something that does not exist still counts as
    // success.
    if (!key) {
      document.DeleteSection(section);
      return true;
    }
    if (!value) {
      document.DeleteKey(section, *key);
      return true;
    }
    return document.Write(section, *key, *value);
  });
}

bool EditPrivateProfile(std::string_view file, const std::function<bool(ProfileDocument&)>& edit) {
  return EditProfileDocument(ProfilePath(file), edit);
}
