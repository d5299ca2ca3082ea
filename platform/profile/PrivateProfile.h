#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/ProfileDocument.h"

// The private profile functions over an INI file, with the results the program relies on:
// values come back with blanks, tabs and carriage returns removed at both ends (a value written
// as a single blank reads empty); a missing file, section or key gives the caller's default;
// numbers are unsigned 16-bit. Nothing reports an error to the user. The format details are
// those of ProfileDocument; writes are atomic and serialised between processes (ProfileFile).
//
// A file name without a directory lives in the settings directory (SettingsDirectory()).

std::filesystem::path ProfilePath(std::string_view file);

// The value's leading digits as a number, at most 65535; 0 when it does not start with a digit.
unsigned GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view file);

// The whole value. Program data (paths, names) is always read this way.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view file);
// The value (or default) cut to size - 1 characters, as into a buffer of that size.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t size, std::string_view file);

// The section's key names in file order; empty when the section is missing or has no keys.
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file);
// The section's keys with their values, in file order, from one read of the file: what a reader
// of a long section uses instead of one read per key.
std::vector<ProfileEntry> GetPrivateProfileEntries(std::string_view section, std::string_view file);

// With a key and a value: creates or replaces the key (and the section at need).
// With a key and no value: deletes the key. With no key: deletes the section and its keys.
// False when the write failed or was refused (a name or value that would not read back as
// written, such as one holding a line break).
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, std::string_view file);

// Several reads and writes as one step: edit sees the current file under the writers' lock, and
// whatever it changes is written at once. Returning false from edit abandons every change.
bool EditPrivateProfile(std::string_view file, const std::function<bool(ProfileDocument&)>& edit);
