#include "platform/system/ScreenSaverRegistry.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "platform/system/Directories.h"
#include "platform/system/WholeFile.h"
#include "platform/system/XResourceFile.h"
#include "platform/system/XScreenSaverFile.h"
#include "platform/system/XScreenSaverSettings.h"

namespace {

// Far beyond any daemon's settings file.
constexpr std::uintmax_t kMaxDaemonFileSize = 4u << 20;

constexpr const char* kEntryName = "Lumavist";
// How the daemon runs a saver: full screen on its own root window.
constexpr std::string_view kCommandTail = " /s --root";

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

// The blanks of a command, as the daemon may have reflowed them, count as one space.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
  }
  return out;
}

bool isOurEntry(const ProgramEntry& entry) {
  return entry.name == kEntryName && squeezed(entry.command).ends_with(kCommandTail);
}

// "lumavist for ann on Fri Jan  1 09:00:00 2027", as the daemon's dialog signs its files.
std::string signature() {
  const passwd* account = getpwuid(getuid());
  const std::string user =
      account != nullptr && account->pw_name != nullptr && *account->pw_name != '\0' ? account->pw_name : "<unknown>";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[64];
  std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", &local);
  return "lumavist for " + user + " on " + date;
}

std::optional<FileFault> registerWithXScreenSaver(const std::filesystem::path& program, InstallRecord& record) {
  // A line break cannot be part of a command of the daemon's list.
  if (program.string().find('\n') != std::string::npos) return std::nullopt;
  const ProgramEntry entry{true, {}, kEntryName, shellQuoted(program.string()) + std::string(kCommandTail)};
  const std::filesystem::path target = ReplacementTarget(xscreensaverFile());
  std::string text;
  switch (ReadWholeFile(target, text, kMaxDaemonFileSize)) {
    case WholeFileRead::Read: {
      const std::optional<std::string> edited =
          WithProgramAdded(WithProgramsRemoved(text, isOurEntry), FormatProgramEntry(entry));
      if (edited && *edited != text && !ReplaceWholeFile(target, *edited))
        return FileFault{FileFault::Action::Write, target};
      return std::nullopt;
    }
    case WholeFileRead::Missing: {
      const std::optional<std::filesystem::path> defaultsFile = FindXScreenSaverDefaults();
      std::string defaults;
      if (!defaultsFile || ReadWholeFile(*defaultsFile, defaults, kMaxDaemonFileSize) != WholeFileRead::Read)
        return std::nullopt;
      const std::string written =
          NewXScreenSaverSettings(XResourceFile::Parse(defaults, kXScreenSaverClass), {entry}, signature());
      if (!ReplaceWholeFile(target, written)) return FileFault{FileFault::Action::Write, target};
      record.noteFile(target, WithProgramsRemoved(written, isOurEntry));
      return std::nullopt;
    }
    case WholeFileRead::Failed: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileFault> RegisterScreenSaver(const std::filesystem::path& program, InstallRecord& record) {
  const std::filesystem::path theme = themeFile();
  // Screensaver is a category reserved to the desktops named with it: MATE's and Xfce's savers.
  const bool written = record.makeFolder(theme.parent_path()) &&
                       ReplaceWholeFile(theme,
                                        "[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Lumavist\n"
                                        "Comment=Pictures of your own libraries, one after another, with "
                                        "transition effects\n"
                                        "TryExec=" +
                                            program.string() +
                                            "\n"
                                            "Exec=" +
                                            execQuoted(program.string()) +
                                            " /s\n"
                                            "StartupNotify=false\n"
                                            "Terminal=false\n"
                                            "Categories=Screensaver;\n"
                                            "OnlyShowIn=MATE;XFCE;\n");
  if (!written) return FileFault{FileFault::Action::Write, theme};
  record.noteFile(theme);
  return registerWithXScreenSaver(program, record);
}

std::optional<FileFault> UnregisterScreenSaver() {
  const std::filesystem::path target = ReplacementTarget(xscreensaverFile());
  std::string text;
  if (ReadWholeFile(target, text, kMaxDaemonFileSize) == WholeFileRead::Read) {
    if (const std::string edited = WithProgramsRemoved(text, isOurEntry);
        edited != text && !ReplaceWholeFile(target, edited))
      return FileFault{FileFault::Action::Write, target};
  }
  const std::filesystem::path theme = themeFile();
  if (::unlink(theme.c_str()) != 0 && errno != ENOENT) return FileFault{FileFault::Action::Delete, theme};
  return std::nullopt;
}
