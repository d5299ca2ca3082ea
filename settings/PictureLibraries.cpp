/*
 * Stores picture libraries in the settings file: the Libraries section maps each key to a display
 * name, and a section named by that key holds the paths. Reads go straight to the file, while
 * changes run inside EditPrivateProfile. The overloads that take a ProfileDocument work on one
 * already open, so a caller can combine them with other changes in a single edit.
 */
#include "settings/PictureLibraries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileDocument.h"
#include "settings/Settings.h"

namespace {

// The most digits a library number can have and still be counted; longer ones are not keys the
// program wrote.
constexpr std::size_t kMaxKeyDigits = 18;

// Accepts L or l followed by digits and ignores whatever comes after them: "L12" and "l12x" both
// give 12, while "L" and "Lx" give nothing.
std::optional<std::uint64_t> libraryNumber(std::string_view key) {
  if (key.size() < 2 || (key[0] != 'L' && key[0] != 'l')) return std::nullopt;
  std::uint64_t number = 0;
  std::size_t digits = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') break;
    // Eighteen digits stay well below the 64-bit limit, so neither the multiplication here nor the
    // later increment can overflow.
    if (++digits > kMaxKeyDigits) return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (digits == 0) return std::nullopt;
  return number;
}

std::string entryKey(std::size_t index) { return "File" + std::to_string(index); }

// The sections of the settings themselves are never a library's, even if a hand-edited
// Libraries line names one; deleting such a "library" must not take the settings with it.
bool isSettingsSection(std::string_view key) {
  constexpr std::array<std::string_view, 5> reserved = {"MainSetup", "Setup", "Effects", "CD Audio", kLibrariesSection};
  return std::any_of(reserved.begin(), reserved.end(), [key](std::string_view section) {
    // The lengths must match first, because this form of std::equal reads as many characters from
    // key as the section name has.
    return section.size() == key.size() && std::equal(section.begin(), section.end(), key.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  });
}

bool writeEntriesAndName(ProfileDocument& document, std::string_view key, std::string_view name,
                         const std::vector<std::string>& entries) {
  // Counts stored entries only. An unstorable path is skipped without using a number, so good,
  // bad, good becomes File0 and File1.
  std::size_t written = 0;
  for (const std::string& entry : entries)
    if (IsStorablePath(entry) && !document.Write(key, entryKey(written++), entry)) return false;
  // The name goes in last, so a failed entry write returns before the library is listed.
  return document.Write(kLibrariesSection, key, name);
}

}  // namespace

bool IsStorablePath(std::string_view path) { return ProfileValueReadsBack(path); }

std::vector<LibraryName> ListLibraries() {
  std::vector<LibraryName> libraries;
  for (ProfileEntry& entry : GetPrivateProfileEntries(kLibrariesSection, kSettingsFileName))
    libraries.push_back({std::move(entry.key), std::move(entry.value)});
  return libraries;
}

std::vector<std::string> ReadLibraryKeys(std::string_view libraryKey) {
  return GetPrivateProfileKeys(libraryKey, kSettingsFileName);
}

std::string ReadLibraryEntry(std::string_view libraryKey, std::string_view entry) {
  return GetPrivateProfileString(libraryKey, entry, "", kSettingsFileName);
}

std::vector<std::string> ReadLibraryEntries(std::string_view libraryKey) {
  std::vector<std::string> paths;
  for (ProfileEntry& entry : GetPrivateProfileEntries(libraryKey, kSettingsFileName))
    paths.push_back(std::move(entry.value));
  return paths;
}

// Goes one above the largest number in use and does not fill gaps: L0 and L4 give L5. With no
// numbered key the result is L0.
std::string ChooseNewLibraryKey(const std::vector<std::string>& keys) {
  std::optional<std::uint64_t> largest;
  for (const std::string& key : keys)
    if (const auto number = libraryNumber(key)) largest = std::max(largest.value_or(0), *number);
  return "L" + std::to_string(largest ? *largest + 1 : 0);
}

// An empty result means that a write failed.
std::string CreateLibrary(ProfileDocument& document, std::string_view name, const std::vector<std::string>& entries) {
  std::string key = ChooseNewLibraryKey(document.GetKeys(kLibrariesSection));
  return writeEntriesAndName(document, key, name, entries) ? key : std::string();
}

bool ReplaceLibrary(ProfileDocument& document, std::string_view key, std::string_view name,
                    const std::vector<std::string>& entries) {
  if (isSettingsSection(key)) return false;
  // Clearing the section first keeps old entries from surviving when the new list is shorter.
  document.DeleteSection(key);
  return writeEntriesAndName(document, key, name, entries);
}

std::string CreateLibrary(std::string_view name, const std::vector<std::string>& entries) {
  std::string key;
  const bool written = EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    key = CreateLibrary(document, name, entries);
    return !key.empty();
  });
  // The key was set inside the callback, so it is returned only if the whole edit succeeded.
  return written ? key : std::string();
}

bool ReplaceLibrary(std::string_view key, std::string_view name, const std::vector<std::string>& entries) {
  return EditPrivateProfile(kSettingsFileName,
                            [&](ProfileDocument& document) { return ReplaceLibrary(document, key, name, entries); });
}

bool DeleteLibrary(std::string_view key) {
  return EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    // The list line goes even when it names a settings section; only the section itself is spared.
    document.DeleteKey(kLibrariesSection, key);
    if (!isSettingsSection(key)) document.DeleteSection(key);
    return true;
  });
}
