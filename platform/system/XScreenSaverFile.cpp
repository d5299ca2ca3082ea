/*
 * Reads and writes XScreenSaver's settings text, above all its programs list, whose entries may
 * run over several lines. The Format functions build laid-out lines, counting columns with tabs
 * included so that commands and backslashes line up; the Parse functions take a value already
 * freed of its continuations. WithProgramAdded and WithProgramsRemoved cut existing text into
 * lines that keep their breaks, find the list, change the lines concerned and join them again.
 * They go by two marks: a final backslash continues the value, and "\n" ends an entry.
 */
#include "platform/system/XScreenSaverFile.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace {

constexpr int kTabWidth = 8;
constexpr int kValueColumn = 16;
constexpr int kLongNameColumn = 20;  // where the value of a name longer than 14 goes
constexpr int kProgramsHeadColumn = 77;
constexpr int kCommandColumn = 32;
constexpr int kNameEndColumn = 77;  // where a command goes on after a name too long for its place
constexpr int kEndColumn = 75;      // where an entry's " \n\" goes
constexpr int kBreakColumn = 74;    // a word that reaches it goes on the next line
constexpr int kGoingOnColumn = kCommandColumn + 2;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool isBlankText(std::string_view text) {
  for (char c : text)
    if (!isSpace(c)) return false;
  return true;
}

size_t skipSpace(std::string_view text, size_t i) {
  while (i < text.size() && isSpace(text[i])) ++i;
  return i;
}

// The column after `text` written from `column`, with tab stops every eight columns.
int columnAfter(std::string_view text, int column) {
  for (char c : text) column = c == '\n' ? 0 : c == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  return column;
}

// Pads from `column` to `target` with tabs as far as they go, then spaces; the new column.
int padTo(std::string& out, int column, int target) {
  // From column 3 to 20 this gives two tabs, to 8 and 16, and then four spaces; a column already
  // past the target gets nothing.
  while (column < target / kTabWidth * kTabWidth) {
    out += '\t';
    column = (column / kTabWidth + 1) * kTabWidth;
  }
  while (column < target) {
    out += ' ';
    ++column;
  }
  return column;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

// The end of the word at `i`: the next blank outside quotes.
size_t endOfWord(std::string_view text, size_t i) {
  char quote = 0;
  for (; i < text.size(); ++i) {
    if (quote != 0) {
      if (text[i] == quote) quote = 0;
    } else if (text[i] == '\'' || text[i] == '"') {
      quote = text[i];
    } else if (isBlank(text[i])) {
      break;
    }
  }
  return i;
}

// The entry's one line broken into lines of the file, as the settings dialog breaks them.
std::string brokenLines(std::string_view text, int& column) {
  std::string lines;
  column = 0;
  size_t start = 0;
  while (start < text.size()) {
    // Each piece is the blanks before a word and the word itself, so the spacing survives where no
    // break falls.
    size_t end = start;
    while (end < text.size() && isBlank(text[end])) ++end;
    end = endOfWord(text, end);
    if (columnAfter(text.substr(start, end - start), column) >= kBreakColumn) {
      // Column 75 and three blanks put the backslash at column 78. The word's own leading blanks
      // are dropped below, since these and the indent already part it from the word before.
      padTo(lines, column, kEndColumn);
      lines += "   \\\n";
      column = padTo(lines, 0, kGoingOnColumn);
      while (start < end && isBlank(text[start])) ++start;
    }
    column = columnAfter(text.substr(start, end - start), column);
    lines.append(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// --- A settings file's lines -------------------------------------------------------------------

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// A backslash before the line break carries the value on to the next line, as the daemon reads it.
bool continues(const std::string& line) { return line.ends_with("\\\n"); }

// The line without its break and the backslash that continues it.
std::string_view contentOf(const std::string& line) {
  std::string_view content = line;
  if (content.ends_with('\n')) content.remove_suffix(1);
  if (continues(line)) content.remove_suffix(1);
  return content;
}

// The value part of the list's first line, after "programs:".
std::string_view headValue(const std::string& line) {
  const std::string_view content = contentOf(line);
  return content.substr(content.find(':') + 1);
}

// Whether the line's content ends in the "\n" that ends an entry.
bool endsEntry(std::string_view content) {
  while (!content.empty() && isBlank(content.back())) content.remove_suffix(1);
  if (!content.ends_with("\\n")) return false;
  // The backslashes before the "n" are counted: one makes a line break, but two are an escaped
  // backslash followed by a plain letter, so only an odd run ends the entry.
  size_t backslashes = 0;
  while (backslashes + 1 < content.size() && content[content.size() - 2 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

bool isProgramsHead(const std::string& line) {
  const std::string_view content = contentOf(line);
  const size_t colon = content.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view key = content.substr(0, colon);
  while (!key.empty() && isSpace(key.front())) key.remove_prefix(1);
  while (!key.empty() && isSpace(key.back())) key.remove_suffix(1);
  constexpr std::string_view kKey = "programs";
  if (key.size() != kKey.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(key[i])) != kKey[i]) return false;
  return true;
}

// The lines of the programs list: its first and its last.
struct ListLines {
  size_t head;
  size_t last;
};

std::optional<ListLines> findList(const std::vector<std::string>& lines) {
  // A line carried on from the one before belongs to that setting's value, even when it reads like
  // "programs:".
  bool continued = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!continued && isProgramsHead(lines[i])) {
      size_t last = i;
      while (continues(lines[last]) && last + 1 < lines.size()) ++last;
      return ListLines{i, last};
    }
    continued = continues(lines[i]);
  }
  return std::nullopt;
}

// The lines of one entry of the list. An entry that shares the list's first line is never
// picked, nor are blank lines before an entry part of it.
struct EntryLines {
  size_t first;
  size_t last;
};

std::vector<EntryLines> entriesOf(const std::vector<std::string>& lines, ListLines list) {
  std::vector<EntryLines> entries;
  std::optional<size_t> first;
  // When the head line already holds text, the walk starts there to find where that entry ends,
  // but the entry is not handed out. The list's last line closes an entry even without its "\n".
  for (size_t i = isBlankText(headValue(lines[list.head])) ? list.head + 1 : list.head; i <= list.last; ++i) {
    if (!first) {
      if (isBlankText(contentOf(lines[i]))) continue;
      first = i;
    }
    if (endsEntry(contentOf(lines[i])) || i == list.last) {
      if (*first != list.head) entries.push_back({*first, i});
      first.reset();
    }
  }
  return entries;
}

// The value of the entry's lines as the daemon reads it: the lines joined, "\n" a line break,
// "\r" and "\t" their characters, any other escaped character itself.
std::string valueOf(const std::vector<std::string>& lines, EntryLines entry) {
  std::string raw;
  for (size_t i = entry.first; i <= entry.last; ++i) raw.append(contentOf(lines[i]));
  std::string value;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      value += raw[i];
      continue;
    }
    const char next = raw[++i];
    value += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
  }
  return value;
}

}  // namespace

// Each optional part is taken off the front in turn: - GL: "Lava" lava -root becomes a disabled
// entry with the visual GL, the name Lava and the command lava --root.
ProgramEntry ParseProgramEntry(std::string_view line) {
  ProgramEntry entry;
  size_t i = skipSpace(line, 0);
  if (i < line.size() && line[i] == '-') {
    entry.enabled = false;
    i = skipSpace(line, i + 1);
  }
  // A first word is the visual only when a colon ends it before a blank or a quote; otherwise i
  // stays put and the word is left for the command.
  size_t end = i;
  while (end < line.size() && line[end] != ':' && line[end] != '"' && !isSpace(line[end])) ++end;
  if (end < line.size() && line[end] == ':') {
    entry.visual = line.substr(i, end - i);
    i = skipSpace(line, end + 1);
  }
  if (i < line.size() && line[i] == '"') {
    const size_t close = std::min(line.find('"', i + 1), line.size());
    entry.name = line.substr(i + 1, close - i - 1);
    i = skipSpace(line, close + 1);
  }
  // A name whose quote is never closed runs to the end and leaves i one past it, where substr
  // would throw without the min.
  entry.command = FormatCommand(line.substr(std::min(i, line.size())));
  return entry;
}

std::vector<ProgramEntry> ParseProgramList(std::string_view value) {
  std::vector<ProgramEntry> entries;
  size_t start = 0;
  while (start < value.size()) {
    const size_t end = std::min(value.find('\n', start), value.size());
    if (const std::string_view line = value.substr(start, end - start); !isBlankText(line))
      entries.push_back(ParseProgramEntry(line));
    start = end + 1;
  }
  return entries;
}

std::string FormatCommand(std::string_view command) {
  std::string out;
  for (size_t i = 0; i < command.size();) {
    const char c = command[i];
    if (c == '\'' || c == '"' || c == '`' || c == '\\') {
      out.append(command.substr(i));
      break;
    }
    if (isBlank(c)) {
      while (i < command.size() && isBlank(command[i])) ++i;
      out += ' ';
      continue;
    }
    out += c;
    ++i;
  }
  while (!out.empty() && isSpace(out.back())) out.pop_back();
  // The extra "-" goes in before the last five characters. The result no longer ends in " -root",
  // so a command that is formatted when parsed and again when written changes only once.
  if (out.size() > 7 && out.ends_with(" -root")) out.insert(out.size() - 5, "-");
  return out;
}

std::string FormatProgramEntry(const ProgramEntry& entry) {
  std::string text = entry.enabled ? "" : "-";
  // Two blanks, or the "-" and one, so the visual starts at column 2 either way.
  if (!entry.visual.empty()) text += (entry.enabled ? "  " : " ") + escaped(entry.visual) + ": ";
  if (!entry.name.empty()) {
    const std::string name = "\"" + escaped(entry.name) + "\"";
    const int column = columnAfter(text, 0);
    // A name that fits is set to end at column 30: "Lumavist" takes 10 columns with its quotes, so
    // it starts at column 20, and a space and a tab then lead on to the command at 32.
    if (column + static_cast<int>(name.size()) < kCommandColumn)
      padTo(text, column, kCommandColumn - static_cast<int>(name.size()) - 2);
    else
      text += ' ';
    text += name;
    // After a name that reaches column 32 the command is pushed out to column 77, beyond the break
    // column, so brokenLines starts it on a line of its own.
    if (const int after = columnAfter(text, 0); after >= kCommandColumn)
      padTo(text, after, kNameEndColumn);
    else
      text += ' ';
  }
  padTo(text, columnAfter(text, 0), kCommandColumn);
  text += escaped(FormatCommand(entry.command));

  int column = columnAfter(text, 0);
  std::string lines = column > kEndColumn ? brokenLines(text, column) : text;
  // The end mark's first three characters fill columns 75 to 77, so its backslash stands at column
  // 78, as on a broken line.
  padTo(lines, column, kEndColumn);
  return lines + " \\n\\\n";
}

std::string FormatSetting(std::string_view name, std::string_view value) {
  std::string out = std::string(name) + ":";
  int column = columnAfter(out, 0);
  // A name of 14 and its colon fill 15 columns and still reach column 16. "installColormap" has
  // 15, so its value goes to column 20; "ignoreUninstalledPrograms" is already past that and gets
  // its value straight after the colon.
  if (name.size() > 14) column = padTo(out, column, kLongNameColumn);
  for (size_t start = 0;;) {
    const size_t end = std::min(value.find('\n', start), value.size());
    // The line before is closed only once another is known to follow; the last one gets a bare
    // line break, which ends the value.
    if (start > 0) {
      padTo(out, column, kEndColumn);
      out += " \\n\\\n";
      column = 0;
    }
    std::string_view line = value.substr(start, end - start);
    while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
    while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
    const std::string shown = escaped(line);
    column = columnAfter(shown, padTo(out, column, kValueColumn));
    out += shown;
    if (end == value.size()) break;
    start = end + 1;
  }
  return out + "\n";
}

std::string FormatProgramsSetting(const std::vector<ProgramEntry>& entries) {
  std::string out = "programs:";
  padTo(out, columnAfter(out, 0), kProgramsHeadColumn);
  out += " \\\n";
  for (const ProgramEntry& entry : entries) out += FormatProgramEntry(entry);
  return out + "\n";
}

std::optional<std::string> WithProgramAdded(const std::string& text, const std::string& entryLines) {
  std::vector<std::string> lines = linesOf(text);
  const std::optional<ListLines> list = findList(lines);
  if (!list) return std::nullopt;
  // Blank lines that close the value stay behind the new entry, which goes after the last line
  // with text.
  size_t tail = list->last;
  while (tail > list->head && isBlankText(contentOf(lines[tail]))) --tail;
  const bool open = tail == list->head ? isBlankText(headValue(lines[tail])) : endsEntry(contentOf(lines[tail]));
  std::string added = entryLines;
  if (!open) {
    // Going in at the head needs a head line that holds no entry of its own and continues;
    // otherwise the new lines would fall inside an entry or outside the value.
    if (!isBlankText(headValue(lines[list->head])) || !continues(lines[list->head])) return std::nullopt;
    tail = list->head;
  } else if (!continues(lines[tail])) {
    if (!lines[tail].ends_with('\n')) return std::nullopt;
    // The old last line gains a backslash and the new entry gives up its final one, so the value
    // ends where the new entry does. This relies on entryLines ending in a backslash and a line
    // break.
    lines[tail].insert(lines[tail].size() - 1, "\\");
    added.erase(added.size() - 2, 1);
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(tail) + 1, added);
  return joined(lines);
}

std::string WithProgramsRemoved(const std::string& text, const std::function<bool(const ProgramEntry&)>& picked) {
  std::vector<std::string> lines = linesOf(text);
  for (;;) {
    // One entry goes per round: erasing shifts the lines, so the list has to be found again. Each
    // round takes at least one line away, so the loop ends.
    const std::optional<ListLines> list = findList(lines);
    if (!list) break;
    const std::vector<EntryLines> entries = entriesOf(lines, *list);
    auto found = entries.rbegin();
    for (; found != entries.rend(); ++found) {
      const std::vector<ProgramEntry> parsed = ParseProgramList(valueOf(lines, *found));
      // Lines that hold two entries between them are left alone, since erasing them would take the
      // other along.
      if (parsed.size() == 1 && picked(parsed[0])) break;
    }
    if (found == entries.rend()) break;
    const bool endedList = found->last == list->last && !continues(lines[found->last]);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(found->first),
                lines.begin() + static_cast<std::ptrdiff_t>(found->last) + 1);
    // Undoes what adding did at the end of the value: with its backslash kept, the line before
    // would run on into whatever setting follows. The index first - 1 is valid because entriesOf
    // never hands out an entry on the head line.
    if (std::string& before = lines[found->first - 1]; endedList && continues(before))
      before.erase(before.size() - 2, 1);
  }
  return joined(lines);
}
