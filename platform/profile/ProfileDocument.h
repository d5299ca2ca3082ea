#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Whether a line of a profile file can hold the text at all: none with a line feed, a carriage
// return or a NUL can.
bool ProfileLineCanHold(std::string_view text);

// Whether a value written into a profile line reads back as it was: one the line can hold, without
// the spaces and tabs at either end that a read trims.
bool ProfileValueReadsBack(std::string_view text);

// One key of a section with its value, as a bulk read gives them.
struct ProfileEntry {
  std::string key;
  std::string value;
};

// A value as the profile functions read a number: its leading digits, at most 65535; 0 when it
// does not start with a digit.
unsigned ParseProfileNumber(std::string_view value);

// The text of a private profile file held as lines, so that every line the program does not
// know (comments, foreign keys, damaged lines) is written back exactly as it was read.
//
// The format as read here:
//   - a line whose first non-blank character is '[' and that holds a ']' is a section header;
//     the name is the text between them, trimmed. A '[' line without ']' starts a section that
//     no name reaches, so the keys under a damaged header read as missing instead of leaking
//     into the section above it.
//   - a line holding '=' with a non-empty name before it is a key; name and value are trimmed
//     of blanks, tabs and carriage returns.
//   - lines starting with ';' or '#' are comments; lines before the first header belong to no
//     section.
//   - section and key names match without regard to ASCII case; an existing line keeps the case
//     it was written in. When a name occurs twice, the first occurrence counts.
class ProfileDocument {
 public:
  ProfileDocument() = default;
  static ProfileDocument Parse(std::string_view text);
  std::string Text() const;

  // Missing section or key: the default (itself trimmed, so a blank default reads empty).
  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The value as ParseProfileNumber reads it. Missing section or key: the default.
  unsigned GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // Key names in file order, each once; empty when the section is missing or has no keys.
  std::vector<std::string> GetKeys(std::string_view section) const;
  // Keys with their values in file order, each key once with its first value.
  std::vector<ProfileEntry> GetEntries(std::string_view section) const;

  // Creates or replaces the key, creating the section at the end when it is missing. Refuses
  // (false, nothing changed) what would not read back as written: an empty name, a section name
  // holding ']', a key holding '=' or starting with '[', ';' or '#', names with blanks at their
  // ends, and line breaks or NUL anywhere.
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);
  // Removes the section with all its keys. Blank and comment lines at its end stay, since they
  // usually introduce the section that follows.
  void DeleteSection(std::string_view section);

  // True once an edit has changed the text.
  bool Changed() const { return changed_; }

 private:
  struct Section {
    std::string name;
    bool reachable = false;  // false for the lines before the first header and for damaged headers
    std::string header;      // the header line as written; empty for the lines before the first header
    std::vector<std::string> body;
    // Lower-cased key name to the body index of its first line; built by the first write.
    std::unordered_map<std::string, std::size_t> keyIndex;
    bool indexed = false;
  };

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  // The value of the section's first line for the key.
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
  static void BuildIndex(Section& section);
  // Calls visit(key, value) for each key of the section, in file order, first occurrences only.
  template <typename Visit>
  void ForEachKey(std::string_view section, Visit visit) const;

  std::vector<Section> sections_ = std::vector<Section>(1);
  bool changed_ = false;
  std::string lineEnd_ = "\n";  // "\r\n" for a file that ends its lines so
};
