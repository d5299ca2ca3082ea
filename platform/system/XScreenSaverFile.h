#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// XScreenSaver's settings file, ~/.xscreensaver, laid out as its settings dialog writes it: one
// "name:<tab>value" a line, the value from column 16.
//
// Its "programs" setting, also in the daemon's app-defaults file, lists the savers it runs.
// Each line of its value is one entry,
//     [-] [visual:] ["name"] command
// "-" leaving it out of the rotation, the visual it needs ("GL"), the name the settings dialog
// shows and the shell command that runs the saver. In the file each entry ends in "\n" (a line
// break of the value) and a backslash that carries the value on to the next line.
struct ProgramEntry {
  bool enabled = true;
  std::string visual;
  std::string name;
  std::string command;
};

// The entry on one line of the list's value, its command as FormatCommand leaves it.
ProgramEntry ParseProgramEntry(std::string_view line);
// The entries of the list's value; a blank line is none.
std::vector<ProgramEntry> ParseProgramList(std::string_view value);
// The command as the daemon keeps it: each run of blanks one space up to the first quote,
// backquote or backslash (after which the blanks may mean something to the shell), no blanks at
// the end, and a final " -root" written " --root" (the option's name since the daemon's 6.05).
std::string FormatCommand(std::string_view command);

// The lines of a setting other than the programs list; a line break of the value goes on, as an
// entry of the list does, on the next line.
std::string FormatSetting(std::string_view name, std::string_view value);
// The lines of the programs list: its first line, each entry's lines (FormatProgramEntry) and an
// empty line that ends the value.
std::string FormatProgramsSetting(const std::vector<ProgramEntry>& entries);

// The entry's lines as the daemon's settings dialog writes them: the flags and the name, the
// command from column 32 and the entry's end (" \n\") at column 75. A longer entry goes on over
// more lines, each broken before the word that reaches column 74 with a backslash at column 78,
// going on at column 34; a word in quotes is never broken. A backslash of the entry is written
// escaped.
std::string FormatProgramEntry(const ProgramEntry& entry);

// A settings file's text with the entry's lines (FormatProgramEntry) as the last entry of its
// programs list. When the list's last entry ends the value, it gets the backslash that carries
// the value on and the new entry ends the value instead; a list whose last entry lacks its "\n"
// takes the new entry at its head. Nothing when the text has no list that can take one.
std::optional<std::string> WithProgramAdded(const std::string& text, const std::string& entryLines);
// The text without the entries `picked` chooses, however they are laid out, and with the end of
// the list as it was before an entry that ended it was added.
std::string WithProgramsRemoved(const std::string& text, const std::function<bool(const ProgramEntry&)>& picked);
