/*
 * Builds the text of a fresh ~/.xscreensaver from the daemon's app-defaults.
 * FindXScreenSaverDefaults looks for that file along the X search path, and
 * NewXScreenSaverSettings, given its parsed resources, walks kSettings in order: each row's
 * Reading picks the helper that brings the value to its written form, and FormatSetting or
 * FormatProgramsSetting lays it out. A missing value falls back to a fixed one, so a setting is
 * written whether or not the defaults name it.
 */
#include "platform/system/XScreenSaverSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace {

// How the daemon reads a setting: a time whose bare number counts minutes or seconds, a flag
// (on when the defaults leave it out, for FlagOn), a number, a text, one of the words of the
// mode or of the text mode, the index of the one saver it runs, the programs list; Gap stands for
// an empty line.
enum class Reading { Minutes, Seconds, Flag, FlagOn, Number, Text, Mode, TextMode, Selected, Programs, Gap };

struct Setting {
  const char* name;
  Reading reading;
};

// The settings the daemon's settings dialog (version 6) saves, in the order it writes them.
constexpr Setting kSettings[] = {
    {"timeout", Reading::Minutes},
    {"cycle", Reading::Minutes},
    {"lock", Reading::Flag},
    {"lockTimeout", Reading::Minutes},
    {"passwdTimeout", Reading::Seconds},
    {"visualID", Reading::Text},
    {"installColormap", Reading::Flag},
    {"verbose", Reading::Flag},
    {"splash", Reading::FlagOn},
    {"splashDuration", Reading::Seconds},
    {"demoCommand", Reading::Text},
    {"nice", Reading::Number},
    {"fade", Reading::Flag},
    {"unfade", Reading::Flag},
    {"fadeSeconds", Reading::Seconds},
    {"ignoreUninstalledPrograms", Reading::Flag},
    {"dpmsEnabled", Reading::Flag},
    {"dpmsQuickOff", Reading::Flag},
    {"dpmsStandby", Reading::Minutes},
    {"dpmsSuspend", Reading::Minutes},
    {"dpmsOff", Reading::Minutes},
    {"grabDesktopImages", Reading::FlagOn},
    {"grabVideoFrames", Reading::Flag},
    {"chooseRandomImages", Reading::Flag},
    {"imageDirectory", Reading::Text},
    {"", Reading::Gap},
    {"mode", Reading::Mode},
    {"selected", Reading::Selected},
    {"", Reading::Gap},
    {"textMode", Reading::TextMode},
    {"textLiteral", Reading::Text},
    {"textFile", Reading::Text},
    {"textProgram", Reading::Text},
    {"textURL", Reading::Text},
    {"dialogTheme", Reading::Text},
    {"settingsGeom", Reading::Text},
    {"", Reading::Gap},
    {"programs", Reading::Programs},
    {"", Reading::Gap},
    {"pointerHysteresis", Reading::Number},
    {"authWarningSlack", Reading::Number},
};

// This and the letter tests below compare plain characters, so unlike std::isspace they do not
// depend on the process's locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isLower(char c) { return c >= 'a' && c <= 'z'; }

char upper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// "H:MM:SS"; the value may be H:M:S, M:S or a bare number. Anything else is no time at all.
std::string timeText(const std::optional<std::string>& value, bool bareMinutes) {
  unsigned long parts[3] = {};
  size_t count = 0;
  bool valid = value.has_value();
  const std::string text = value ? trimmed(*value) : std::string();
  for (size_t start = 0; valid;) {
    const size_t end = std::min(text.find(':', start), text.size());
    const std::string part = trimmed(std::string_view(text).substr(start, end - start));
    // With fewer than 10 digits a part is at most 999999999, so std::stoul cannot run out of
    // range. An empty part, as in "1::2", or a fourth one makes the whole value invalid.
    valid = count < 3 && !part.empty() && part.size() < 10 && part.find_first_not_of("0123456789") == std::string::npos;
    if (valid) parts[count++] = std::stoul(part);
    if (end == text.size()) break;
    start = end + 1;
  }
  // A bare "10" gives "0:10:00" as minutes and "0:00:10" as seconds, but "1:30" is 90 seconds,
  // "0:01:30", in both. An unset or invalid value stays 0, written "0:00:00".
  unsigned long seconds = 0;
  if (valid)
    seconds = count == 3   ? parts[0] * 3600 + parts[1] * 60 + parts[2]
              : count == 2 ? parts[0] * 60 + parts[1]
                           : parts[0] * (bareMinutes ? 60 : 1);
  char written[40];
  std::snprintf(written, sizeof written, "%lu:%02lu:%02lu", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return written;
}

std::string flagText(const std::optional<std::string>& value, bool whenUnset) {
  bool on = whenUnset;
  // whenUnset speaks only for a missing value: a word not known here, or a blank one, turns even a
  // FlagOn setting off.
  if (value) {
    const std::string word = lowered(trimmed(*value));
    on = word == "on" || word == "true" || word == "yes" || word == "1";
  }
  return on ? "True" : "False";
}

long number(const std::optional<std::string>& value) {
  if (!value) return 0;
  const std::string text = trimmed(*value);
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // The whole text has to be a number: "5x" gives 0, as a missing value does.
  return end != text.c_str() && *end == '\0' ? parsed : 0;
}

// The value when it is one of the words, else the fallback.
std::string wordOf(const std::optional<std::string>& value, std::initializer_list<const char*> words,
                   const char* fallback) {
  const std::string word = value ? lowered(trimmed(*value)) : std::string();
  // The word from the list is returned, not the text given, so "URL" is written "url".
  for (const char* known : words)
    if (word == known) return known;
  return fallback;
}

// The name the daemon shows for a command without one: its "hacks.<program>.name" resource, or
// the program's file name with a capital ("XMatrix", "GLMatrix" for names so begun).
std::string shownName(const std::string& command, const XResourceFile& defaults) {
  // For "/usr/bin/glmatrix --root" the next steps leave "glmatrix", which is looked up as
  // "hacks.glmatrix.name".
  std::string program = command.substr(0, std::min(command.find_first_of(" \t\n\r\f\v"), command.size()));
  if (const size_t slash = program.rfind('/'); slash != std::string::npos) program.erase(0, slash + 1);
  if (program.size() > 50) program.resize(50);
  if (const std::optional<std::string> named = defaults.value("hacks." + program + ".name")) return *named;
  // A name that already has a capital is shown as it is; "xmatrix" turns into "Xmatrix" and then
  // "XMatrix", "glmatrix" into "Glmatrix" and then "GLMatrix".
  for (char c : program)
    if (c >= 'A' && c <= 'Z') return program;
  if (!program.empty()) program[0] = upper(program[0]);
  if (program.size() > 1 && program[0] == 'X') program[1] = upper(program[1]);
  if (program.size() > 2 && program[0] == 'G' && program[1] == 'l' && isLower(program[2])) {
    program[1] = 'L';
    program[2] = upper(program[2]);
  }
  return program;
}

}  // namespace

std::optional<std::filesystem::path> FindXScreenSaverDefaults() {
  const char* listed = std::getenv("XFILESEARCHPATH");
  const std::string paths = listed && *listed ? listed : "/etc/X11/%T/%N:/usr/share/X11/%T/%N:/usr/lib/X11/%T/%N";
  std::string path;
  // i runs one past the last character so that the final path, which no colon ends, is tested too.
  // The first path that names a regular file wins; empty ones are passed over.
  for (size_t i = 0; i <= paths.size(); ++i) {
    if (i == paths.size() || paths[i] == ':') {
      std::error_code error;
      if (!path.empty() && std::filesystem::is_regular_file(path, error)) return path;
      path.clear();
    } else if (paths[i] != '%' || i + 1 == paths.size()) {
      path += paths[i];
    } else if (const char code = paths[++i]; code == 'N') {
      path += kXScreenSaverClass;
    } else if (code == 'T') {
      path += "app-defaults";
    } else if (code == '%' || code == ':') {
      // "%:" is a colon within a path, not the end of one; a code not handled here adds nothing.
      path += code;
    }
  }
  return std::nullopt;
}

std::string NewXScreenSaverSettings(const XResourceFile& defaults, const std::vector<ProgramEntry>& added,
                                    const std::string& writtenBy) {
  std::vector<ProgramEntry> programs = ParseProgramList(defaults.value("programs").value_or(""));
  // A name that the daemon would show anyway is left out of the file; shownName is given the same
  // defaults, so a name set by a "hacks" resource counts too.
  for (ProgramEntry& entry : programs)
    if (entry.name == shownName(entry.command, defaults)) entry.name.clear();
  // The new entries go behind the defaults' own, so the index in "selected" still means the same
  // saver.
  programs.insert(programs.end(), added.begin(), added.end());

  // writtenBy stands in a comment line, so a line break in it would put the rest outside the
  // comment.
  std::string text =
      "# XScreenSaver Preferences File\n# Written by " + writtenBy + ".\n# https://www.jwz.org/xscreensaver/\n\n";
  for (const Setting& setting : kSettings) {
    const std::optional<std::string> value = defaults.value(setting.name);
    switch (setting.reading) {
      case Reading::Minutes: text += FormatSetting(setting.name, timeText(value, true)); break;
      case Reading::Seconds: text += FormatSetting(setting.name, timeText(value, false)); break;
      case Reading::Flag: text += FormatSetting(setting.name, flagText(value, false)); break;
      case Reading::FlagOn: text += FormatSetting(setting.name, flagText(value, true)); break;
      case Reading::Number: text += FormatSetting(setting.name, std::to_string(number(value))); break;
      case Reading::Text: text += FormatSetting(setting.name, value.value_or("")); break;
      case Reading::Mode:
        // The fallback need not be in the list: "random" itself and an unknown word both come out
        // as "random".
        text += FormatSetting(setting.name, wordOf(value, {"one", "blank", "off", "random-same"}, "random"));
        break;
      case Reading::TextMode:
        text += FormatSetting(setting.name, wordOf(value, {"url", "literal", "file", "program"}, "date"));
        break;
      case Reading::Selected: {
        // number() would read a missing or blank value as 0, the first saver in the list, so these
        // become -1 instead.
        const long index = value && !trimmed(*value).empty() ? number(value) : -1;
        // An index outside the list, added entries included, is written as -1 too.
        const bool runs = index >= 0 && index < static_cast<long>(programs.size());
        text += FormatSetting(setting.name, std::to_string(runs ? index : -1));
        break;
      }
      // Written from programs, not from value, which lacks the added entries and still has the
      // names cleared above.
      case Reading::Programs: text += FormatProgramsSetting(programs); break;
      case Reading::Gap: text += "\n"; break;
    }
  }
  return text + "\n";
}
