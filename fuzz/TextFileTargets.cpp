#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/ui/HelpDocument.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"
#include "support/TempDirectory.h"

namespace {

// A harness's own check: a failure is a fault of the code under test.
void require(bool holds) {
  if (!holds) std::abort();
}

// The fields of an input, one after another at each NUL; empty ones once they run out.
class Fields {
 public:
  explicit Fields(std::string_view text) : text_(text) {}
  bool done() const { return !more_; }
  std::string_view next() {
    if (!more_) return {};
    const std::size_t end = text_.find('\0');
    const std::string_view field = text_.substr(0, end);
    more_ = end != std::string_view::npos;
    if (more_) text_.remove_prefix(end + 1);
    return field;
  }
  unsigned number() {
    const std::string_view field = next();
    return field.empty() ? 0 : static_cast<unsigned char>(field.front());
  }

 private:
  std::string_view text_;
  bool more_ = true;
};

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view name) {
  std::string result(name);
  std::transform(result.begin(), result.end(), result.begin(), foldCase);
  return result;
}

std::string_view trimmed(std::string_view value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  return value;
}

std::string fileText() {
  std::ifstream in(ProfilePath(kSettingsFileName), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the script has written and not removed since: for each section and key (folded, as the
// file matches them) the names as written and the value that must read back.
struct Written {
  std::string section;
  std::string key;
  std::string value;
};
using Model = std::map<std::pair<std::string, std::string>, Written>;

void remember(Model& model, std::string_view section, std::string_view key, std::string_view value) {
  model[{folded(section), folded(key)}] = {std::string(section), std::string(key), std::string(trimmed(value))};
}

void forgetSection(Model& model, std::string_view section) {
  const std::string name = folded(section);
  std::erase_if(model, [&](const auto& entry) { return entry.first.first == name; });
}

std::vector<std::string> entriesOf(Fields& fields) {
  std::vector<std::string> entries(fields.number() % 5);
  for (std::string& entry : entries) entry = fields.next();
  return entries;
}

void rememberLibrary(Model& model, std::string_view key, std::string_view name,
                     const std::vector<std::string>& entries) {
  // A path that a settings line cannot hold is left out, and the rest are numbered in order.
  std::size_t stored = 0;
  for (const std::string& entry : entries)
    if (IsStorablePath(entry)) remember(model, key, "File" + std::to_string(stored++), entry);
  remember(model, kLibrariesSection, key, name);
}

// One step of the script through the settings file's writers; false when it was refused.
bool runStep(Fields& fields, Model& model) {
  switch (fields.number() % 7) {
    case 0: {
      const std::string section(fields.next()), key(fields.next()), value(fields.next());
      if (!WritePrivateProfileString(section, key, value, kSettingsFileName)) return false;
      remember(model, section, key, value);
      return true;
    }
    case 1: {
      const std::string section(fields.next()), key(fields.next());
      if (!WritePrivateProfileString(section, key, std::nullopt, kSettingsFileName)) return false;
      model.erase({folded(section), folded(key)});
      return true;
    }
    case 2: {
      const std::string section(fields.next());
      if (!WritePrivateProfileString(section, std::nullopt, std::nullopt, kSettingsFileName)) return false;
      forgetSection(model, section);
      return true;
    }
    case 3: {
      SettingsSave save;
      std::vector<std::pair<Setting, std::string>> values(1 + fields.number() % 4);
      for (auto& [setting, value] : values) {
        setting = static_cast<Setting>(fields.number() % std::size(kSettingTable));
        value = fields.next();
        save.Set(setting, value);
      }
      if (!save.Commit()) return false;
      for (const auto& [setting, value] : values) remember(model, SpecOf(setting).section, SpecOf(setting).key, value);
      return true;
    }
    case 4: {
      const std::string name(fields.next());
      const std::vector<std::string> entries = entriesOf(fields);
      const std::string key = CreateLibrary(name, entries);
      if (key.empty()) return false;
      rememberLibrary(model, key, name, entries);
      return true;
    }
    case 5: {
      const std::string key(fields.next()), name(fields.next());
      const std::vector<std::string> entries = entriesOf(fields);
      if (!ReplaceLibrary(key, name, entries)) return false;
      forgetSection(model, key);
      rememberLibrary(model, key, name, entries);
      return true;
    }
    default: {
      const std::string key(fields.next());
      if (!DeleteLibrary(key)) return false;
      model.erase({folded(kLibrariesSection), folded(key)});
      // The settings' own sections are never taken for a library's.
      const bool settingsSection =
          folded(key) == folded(kLibrariesSection) ||
          std::any_of(std::begin(kSettingTable), std::end(kSettingTable),
                      [&](const SettingSpec& spec) { return folded(spec.section) == folded(key); });
      if (!settingsSection) forgetSection(model, key);
      return true;
    }
  }
}

// Every value the script wrote reads back as written (trimmed), through the readers of one
// value, of a whole section and of the library list.
void requireWrittenValues(const Model& model) {
  const std::vector<LibraryName> libraries = ListLibraries();
  for (const auto& entry : model) {
    const std::string& key = entry.first.second;
    const Written& written = entry.second;
    require(GetPrivateProfileString(written.section, written.key, "\x01missing", kSettingsFileName) == written.value);
    const std::vector<ProfileEntry> entries = GetPrivateProfileEntries(written.section, kSettingsFileName);
    require(std::any_of(entries.begin(), entries.end(), [&](const ProfileEntry& read) {
      return folded(read.key) == key && read.value == written.value;
    }));
    if (entry.first.first == folded(kLibrariesSection))
      require(std::any_of(libraries.begin(), libraries.end(), [&](const LibraryName& library) {
        return folded(library.key) == key && library.name == written.value;
      }));
  }
}

// A file read and written back unchanged is the same text, line for line: the program keeps
// every line it does not know.
void requireTextKept(std::string_view text) {
  if (text.empty() || text.back() != '\n') return;
  const std::size_t firstBreak = text.find('\n');
  const bool crlf = firstBreak > 0 && text[firstBreak - 1] == '\r';
  if (crlf) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
      if (at == 0 || text[at - 1] != '\r') return;
  }
  require(ProfileDocument::Parse(text).Text() == text);
}

}  // namespace

// The input is a settings file, two NULs, then a script of NUL-separated fields: each step a
// write, a deletion, a settings save or a library's creation, replacement or deletion. A
// refused step leaves the file as it was; at the end, whatever the script wrote and did not
// remove since reads back.
void FuzzSettingsInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find(std::string_view("\0\0", 2));
  const std::string_view text = input.substr(0, split);
  requireTextKept(text);

  // One home for the process, since setting the environment at every run would allocate each
  // time; in memory where the system has a folder there, since every write of the file is synced
  // to its disk (the runs are three times as many).
  static const TempHome home(std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                       : std::filesystem::temp_directory_path());
  std::ofstream(ProfilePath(kSettingsFileName), std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
  Fields script(split == std::string_view::npos ? std::string_view() : input.substr(split + 2));
  Model model;
  for (int step = 0; step < 16 && !script.done(); ++step) {
    const std::string before = fileText();
    if (!runStep(script, model)) require(fileText() == before);
  }
  requireWrittenValues(model);
}

namespace {

bool containsNoCase(std::string_view text, std::string_view needle) {
  return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                     [](char a, char b) { return foldCase(a) == foldCase(b); }) != text.end();
}

// Text that holds no markup the help file's reader looks for (no comment, no start or end tag
// of a section or a style): each '<' that could begin one becomes '['.
std::string withoutReadersMarkup(std::string_view text) {
  std::string kept(text);
  for (std::size_t i = 0; i + 1 < kept.size(); ++i)
    if (kept[i] == '<' && (kept[i + 1] == '!' || kept[i + 1] == '/' || foldCase(kept[i + 1]) == 's')) kept[i] = '[';
  return kept;
}

}  // namespace

// The help file's reader takes any text: every topic it finds has an id, holds no end of a
// section, and is found by its id. Then a help file written from the input's NUL-separated
// fields (the style, then each topic's id and text) reads back as those topics.
void FuzzHelpInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const HelpDocument read = ParseHelpDocument(input);
  for (const HelpTopic& topic : read.topics) {
    require(!topic.id.empty() && !containsNoCase(topic.html, "</section>"));
    const HelpTopic* found = read.find(topic.id);
    require(found != nullptr && found->id == topic.id);
  }

  Fields fields(input);
  HelpDocument written;
  written.style = withoutReadersMarkup(fields.next());
  while (!fields.done()) {
    std::string id(fields.next());
    std::erase_if(id, [](char c) { return c == '"' || c == '>'; });
    id = withoutReadersMarkup(id);
    std::string html = withoutReadersMarkup(fields.next());
    if (!id.empty()) written.topics.push_back({std::move(id), std::move(html)});
  }
  std::string file =
      "<!DOCTYPE html>\n<html><head><title>Help</title><style>" + written.style + "</style></head><body>\n";
  for (const HelpTopic& topic : written.topics)
    file += "<!-- " + std::to_string(topic.html.size()) + " -->\n<section id=\"" + topic.id + "\">" + topic.html +
            "</section>\n";
  file += "</body></html>\n";
  const HelpDocument reread = ParseHelpDocument(file);
  require(reread.style == written.style && reread.topics.size() == written.topics.size());
  for (std::size_t i = 0; i < written.topics.size(); ++i)
    require(reread.topics[i].id == written.topics[i].id && reread.topics[i].html == written.topics[i].html);
}
