#include "platform/system/ScreenSaverRegistry.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/system/Directories.h"
#include "platform/system/WholeFile.h"

namespace {

// Far beyond any daemon's settings file.
constexpr std::uintmax_t kMaxDaemonFileSize = 4u << 20;

// An entry of the programs list: its name in quotes, then the shell command the daemon runs,
// then the resource's line end ("\n" and a continuation backslash).
constexpr std::string_view kEntryHead = "  \"Lumavist\"  ";
constexpr std::string_view kEntryTail = " /s --root \\n\\";

std::filesystem::path xscreensaverFile() { return HomeDirectory() / ".xscreensaver"; }

std::filesystem::path themeFile() { return DataHomeDirectory() / "applications/screensavers/lumavist.desktop"; }

// The daemon runs the command through the shell: the path goes in single quotes.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A desktop entry's Exec field quotes an argument in double quotes, with these characters escaped.
std::string execQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\')
      quoted += "\\\\\\\\";  // escaped for the quoting, then for the string value
    else if (c == '"' || c == '`' || c == '$')
      quoted += std::string("\\\\") + c;
    else
      quoted += c;
  }
  return quoted + "\"";
}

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

bool isOurEntry(const std::string& line) {
  const std::string_view body = std::string_view(line).substr(0, line.ends_with('\n') ? line.size() - 1 : line.size());
  return body.starts_with(kEntryHead) && body.ends_with(kEntryTail);
}

bool isProgramsHead(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line.compare(first, 9, "programs:") == 0;
}

// The text without our entries, and with ours first in the programs list when `entry` is given;
// nothing changes when the list does not go on past its first line.
std::string withEntry(const std::string& text, const std::string* entry) {
  std::string result;
  for (const std::string& line : linesOf(text)) {
    if (isOurEntry(line)) continue;
    result += line;
    const std::string_view body = std::string_view(line).substr(0, line.find_last_not_of("\r\n") + 1);
    if (entry && isProgramsHead(line) && body.ends_with('\\') && line.ends_with('\n')) result += *entry + "\n";
  }
  return result;
}

void editXScreenSaverFile(const std::string* entry) {
  const std::filesystem::path target = ReplacementTarget(xscreensaverFile());
  std::string text;
  if (ReadWholeFile(target, text, kMaxDaemonFileSize) != WholeFileRead::Read) return;
  const std::string edited = withEntry(text, entry);
  if (edited != text) ReplaceWholeFile(target, edited);
}

}  // namespace

void RegisterScreenSaver(const std::filesystem::path& program) {
  const std::string entry = std::string(kEntryHead) + shellQuoted(program.string()) + std::string(kEntryTail);
  editXScreenSaverFile(&entry);

  const std::filesystem::path theme = themeFile();
  if (!EnsureDirectory(theme.parent_path())) return;
  ReplaceWholeFile(theme,
                   "[Desktop Entry]\n"
                   "Type=Application\n"
                   "Name=Lumavist\n"
                   "Comment=Pictures of your own libraries, one after another, with transition effects\n"
                   "TryExec=" +
                       program.string() +
                       "\n"
                       "Exec=" +
                       execQuoted(program.string()) +
                       " /s\n"
                       "StartupNotify=false\n"
                       "Terminal=false\n"
                       "Categories=Screensaver;\n");
}

void UnregisterScreenSaver() {
  editXScreenSaverFile(nullptr);
  std::error_code error;
  std::filesystem::remove(themeFile(), error);
}
