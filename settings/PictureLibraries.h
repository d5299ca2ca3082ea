#pragma once

#include <string>
#include <string_view>
#include <vector>

// Picture libraries as lumavist.ini stores them: section Libraries holds one line per library,
// key = name, the key being "L" and a number (L0, L1, ...); the library's own section, named by
// its key, holds its entries File0, File1, ... in list order, each a path. Readers never sort:
// the file order is the order. Paths and names are read whole, however long or many.
//
// Every write below is one atomic step of the settings file, so a crash or a second process
// never leaves half a library behind.

class ProfileDocument;

// Whether the settings file can keep the path: a line of it cannot hold a line feed, a carriage
// return or a NUL, and gives a value back without the spaces and tabs at its ends. The lists a user picks entries from
// and the shows of folders leave such paths out, and the writes below skip them, so that no such name keeps a library
// from being saved.
bool IsStorablePath(std::string_view path);

inline constexpr std::string_view kLibrariesSection = "Libraries";

struct LibraryName {
  std::string key;
  std::string name;  // empty when the line has no name
};

// The libraries in the order of section Libraries.
std::vector<LibraryName> ListLibraries();

// The key names of a library's section in file order (a slide window keeps them and reads each
// entry when it shows it), and one entry's path ("" when missing).
std::vector<std::string> ReadLibraryKeys(std::string_view libraryKey);
std::string ReadLibraryEntry(std::string_view libraryKey, std::string_view entryKey);

// Every entry's path, in order, from one read of the file.
std::vector<std::string> ReadLibraryEntries(std::string_view libraryKey);

// The key a new library gets: "L" and one more than the largest number among the keys of the
// form "L" followed by digits (the letter in either case, since key names ignore case; the number
// is the leading digits, as "L%d" would read it), or L0 when no key has that form. Other keys do
// not count. Numbers of deleted libraries come back only when they were the largest.
std::string ChooseNewLibraryKey(const std::vector<std::string>& keys);

// Gives a new library its key and writes it, in one step: entries File0... (the storable ones,
// numbered in their order) into the section of that key (a section already there under that key is not cleared first,
// so File keys beyond the new last entry stay), then key = name in section Libraries. Returns the key, or "" when
// nothing was written.
[[nodiscard]] std::string CreateLibrary(std::string_view name, const std::vector<std::string>& entries);

// Rewrites an existing library: its whole section is deleted, then written as for a new one.
[[nodiscard]] bool ReplaceLibrary(std::string_view key, std::string_view name, const std::vector<std::string>& entries);

// The same two writes inside an edit already under way (EditPrivateProfile), for a save that
// changes other settings in the same step; "" or false when a write is refused.
[[nodiscard]] std::string CreateLibrary(ProfileDocument& document, std::string_view name,
                                        const std::vector<std::string>& entries);
[[nodiscard]] bool ReplaceLibrary(ProfileDocument& document, std::string_view key, std::string_view name,
                                  const std::vector<std::string>& entries);

// Deletes the library's line in section Libraries, then its whole section.
[[nodiscard]] bool DeleteLibrary(std::string_view key);
