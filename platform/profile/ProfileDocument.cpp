/*
 * Holds a profile as raw lines grouped into sections, and interprets a line only when a query or
 * an edit needs it. Parse fills the sections, the first of which is nameless and takes the lines
 * before any header, and Text joins them again. Reads scan a section from the top, while Write
 * looks keys up in an index that it builds on demand. Both must settle on the first line for a
 * key, or a write would change a line that reads do not see.
 */
#include "platform/profile/ProfileDocument.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

constexpr unsigned kMaxNumber = 65535;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, whatever the locale, so the bytes of accented letters must match
// exactly.
char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldCase(x) == foldCase(y); });
}

// Must fold just as sameName compares, since the index and the duplicate check use these strings
// where FindValue uses sameName.
std::string folded(std::string_view name) {
  std::string result(name);
  std::transform(result.begin(), result.end(), result.begin(), foldCase);
  return result;
}

enum class LineKind { Other, Header, DamagedHeader, Key };

// The views point into the line that was parsed and are valid only while that line is neither
// changed nor destroyed.
struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section name of a header, key name of a key
  std::string_view value;  // value of a key
};

// The bracket test comes before the search for '=', so "[a=b]" is a header and not a key. Only the
// first '=' separates: " Path = x=y " gives the name "Path" and the value "x=y".
ParsedLine parseLine(std::string_view line) {
  const std::string_view text = trim(line);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return {LineKind::DamagedHeader, {}, {}};
    // The bracket is at 0, so close - 1 is the length of the name: "[ab] x" has close 3 and gives
    // "ab". Text after the ']' is not part of the name but stays in the stored header line.
    return {LineKind::Header, trim(text.substr(1, close - 1)), {}};
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = trim(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::Key, key, trim(text.substr(equals + 1))};
}

bool isBlankOrComment(const std::string& line) {
  const std::string_view text = trim(line);
  return text.empty() || text.front() == ';' || text.front() == '#';
}

// Where a new key goes: after the section's last line that is neither blank nor a comment.
std::size_t bodyEnd(const std::vector<std::string>& body) {
  // The body "a=1", "", "; note" gives 1. A body of blanks and comments alone gives 0, which puts
  // a new key directly under the header.
  std::size_t end = body.size();
  while (end > 0 && isBlankOrComment(body[end - 1])) --end;
  return end;
}

bool validName(std::string_view name) { return !name.empty() && ProfileValueReadsBack(name); }

bool validSectionName(std::string_view name) { return validName(name) && name.find(']') == name.npos; }

bool validKeyName(std::string_view key) {
  return validName(key) && key.find('=') == key.npos && key.front() != '[' && key.front() != ';' && key.front() != '#';
}

}  // namespace

bool ProfileLineCanHold(std::string_view text) {
  // The explicit length 3 brings the NUL into the set; taken as a plain C string, the literal
  // would end before it.
  return text.find_first_of(std::string_view("\n\r\0", 3)) == text.npos;
}

bool ProfileValueReadsBack(std::string_view text) {
  return ProfileLineCanHold(text) && trim(text).size() == text.size();
}

unsigned ParseProfileNumber(std::string_view value) {
  unsigned number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    // Capping at each digit keeps the product far from overflow, at most 65535 * 10 + 9. "70000"
    // reaches 7000 and then stops at 65535, where further digits leave it.
    number = std::min(kMaxNumber, number * 10 + static_cast<unsigned>(c - '0'));
  }
  return number;
}

ProfileDocument ProfileDocument::Parse(std::string_view text) {
  ProfileDocument document;
  std::size_t start = 0;
  // A line break at the very end of the text starts no further line, so Text does not add an empty
  // line with each rewrite. A last line without a break gains one there.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // The first line break says how the file ends its lines; every line is written back so.
    if (start == 0 && end < text.size()) document.lineEnd_ = line.ends_with('\r') ? "\r\n" : "\n";
    // Text puts the carriage return back with lineEnd_. In a file with plain line feeds a stray
    // one stays in the stored line, and only parseLine trims it off.
    if (document.lineEnd_.size() == 2 && line.ends_with('\r')) line.remove_suffix(1);
    const ParsedLine parsed = parseLine(line);
    if (parsed.kind == LineKind::Header || parsed.kind == LineKind::DamagedHeader) {
      Section& section = document.sections_.emplace_back();
      section.name = parsed.name;
      section.reachable = parsed.kind == LineKind::Header;
      section.header = line;
    } else {
      // back() always has a section to give, because a new document starts with the nameless one.
      document.sections_.back().body.emplace_back(line);
    }
    start = end + 1;
  }
  return document;
}

std::string ProfileDocument::Text() const {
  std::string text;
  for (const Section& section : sections_) {
    if (!section.header.empty()) text.append(section.header).append(lineEnd_);
    for (const std::string& line : section.body) text.append(line).append(lineEnd_);
  }
  return text;
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) const {
  for (const Section& section : sections_)
    if (section.reachable && sameName(section.name, name)) return &section;
  return nullptr;
}

ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) {
  // The cast is sound because the section found belongs to this object, which is not const here.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

// The view points into a stored line, so it must be used or copied before the next edit. A key
// with nothing after its '=' gives an empty view, not nullopt, and so does not fall back to the
// default.
std::optional<std::string_view> ProfileDocument::FindValue(std::string_view section, std::string_view key) const {
  if (const Section* found = FindSection(section)) {
    for (const std::string& line : found->body) {
      const ParsedLine parsed = parseLine(line);
      if (parsed.kind == LineKind::Key && sameName(parsed.name, key)) return parsed.value;
    }
  }
  return std::nullopt;
}

std::string ProfileDocument::GetString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
  return std::string(FindValue(section, key).value_or(trim(defaultValue)));
}

unsigned ProfileDocument::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  const auto value = FindValue(section, key);
  // The default is converted without the cap that applies to stored values, so -1 comes back as
  // the largest unsigned number.
  return value ? ParseProfileNumber(*value) : static_cast<unsigned>(defaultValue);
}

template <typename Visit>
void ProfileDocument::ForEachKey(std::string_view sectionName, Visit visit) const {
  const Section* found = FindSection(sectionName);
  if (found == nullptr) return;
  std::unordered_set<std::string> seen;
  for (const std::string& line : found->body) {
    const ParsedLine parsed = parseLine(line);
    // The insertion fails for a name already seen in any case, so after "Key=1" a line "KEY=2" is
    // skipped.
    if (parsed.kind == LineKind::Key && seen.insert(folded(parsed.name)).second) visit(parsed.name, parsed.value);
  }
}

std::vector<ProfileEntry> ProfileDocument::GetEntries(std::string_view section) const {
  std::vector<ProfileEntry> entries;
  ForEachKey(section, [&](std::string_view key, std::string_view value) {
    entries.push_back({std::string(key), std::string(value)});
  });
  return entries;
}

std::vector<std::string> ProfileDocument::GetKeys(std::string_view section) const {
  std::vector<std::string> keys;
  ForEachKey(section, [&](std::string_view key, std::string_view) { keys.emplace_back(key); });
  return keys;
}

void ProfileDocument::BuildIndex(Section& section) {
  section.keyIndex.clear();
  for (std::size_t i = 0; i < section.body.size(); ++i) {
    const ParsedLine parsed = parseLine(section.body[i]);
    // emplace leaves an existing entry alone, so a repeated key stays indexed at its first line,
    // the one FindValue returns.
    if (parsed.kind == LineKind::Key) section.keyIndex.emplace(folded(parsed.name), i);
  }
  section.indexed = true;
}

bool ProfileDocument::Write(std::string_view sectionName, std::string_view key, std::string_view value) {
  // Everything is checked before the first change, so a refusal leaves no half-made section
  // behind. A value with blanks at its ends is accepted, but reads back trimmed.
  if (!validSectionName(sectionName) || !validKeyName(key) || !ProfileLineCanHold(value)) return false;
  Section* section = FindSection(sectionName);
  if (section == nullptr) {
    std::vector<std::string>& previous = sections_.back().body;
    const bool fileIsEmpty = sections_.size() == 1 && previous.empty();
    // Sets the new section off with one blank line, unless the file is empty or already ends with
    // a blank line.
    if (!fileIsEmpty && (previous.empty() || !trim(previous.back()).empty())) previous.emplace_back();
    // Adding a section can move the others in memory, so the reference to the previous body must
    // not be used from here on.
    section = &sections_.emplace_back();
    section->name = sectionName;
    section->reachable = true;
    section->header = "[" + std::string(sectionName) + "]";
  }
  if (!section->indexed) BuildIndex(*section);

  const std::string foldedKey = folded(key);
  if (const auto existing = section->keyIndex.find(foldedKey); existing != section->keyIndex.end()) {
    std::string& line = section->body[existing->second];
    // Keeps the name as the file spells it: writing "name" over "Name = old" gives "Name=new". The
    // name is a view into the line, so the new text is built completely before the line is
    // replaced.
    std::string replacement = std::string(parseLine(line).name) + "=" + std::string(value);
    // An identical line does not count as a change, which lets EditProfileDocument skip rewriting
    // the file.
    if (replacement != line) {
      line = std::move(replacement);
      changed_ = true;
    }
    return true;
  }
  // Only blank and comment lines follow the insertion point, so no indexed line moves.
  const std::size_t at = bodyEnd(section->body);
  section->body.insert(section->body.begin() + static_cast<std::ptrdiff_t>(at),
                       std::string(key) + "=" + std::string(value));
  section->keyIndex.emplace(foldedKey, at);
  changed_ = true;
  return true;
}

void ProfileDocument::DeleteKey(std::string_view sectionName, std::string_view key) {
  Section* section = FindSection(sectionName);
  if (section == nullptr) return;
  // Removes every line for the key, not just the first; otherwise a later duplicate would come to
  // light and the key would still have a value.
  const auto removed = std::erase_if(section->body, [key](const std::string& line) {
    const ParsedLine parsed = parseLine(line);
    return parsed.kind == LineKind::Key && sameName(parsed.name, key);
  });
  if (removed > 0) {
    // The lines after a removed one have moved up, so the stored positions no longer hold; the
    // next Write rebuilds them.
    section->indexed = false;
    changed_ = true;
  }
}

void ProfileDocument::DeleteSection(std::string_view sectionName) {
  // Starts at 1, which keeps the nameless section and guarantees a previous one to take the kept
  // lines. Every section of the name goes, so that no duplicate takes its place.
  for (std::size_t i = 1; i < sections_.size();) {
    Section& section = sections_[i];
    if (!section.reachable || !sameName(section.name, sectionName)) {
      ++i;
      continue;
    }
    std::vector<std::string>& previous = sections_[i - 1].body;
    const auto keptFrom = section.body.begin() + static_cast<std::ptrdiff_t>(bodyEnd(section.body));
    // Only blank and comment lines are added, and at the end, so an index already built for the
    // previous section remains right.
    previous.insert(previous.end(), std::make_move_iterator(keptFrom), std::make_move_iterator(section.body.end()));
    // The next section moves into position i, so i is not advanced here.
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
    changed_ = true;
  }
}
