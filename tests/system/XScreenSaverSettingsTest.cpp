/*
 * Checks the settings text made for a user who has none yet. Defaults are parsed for the screen
 * saver's class, NewXScreenSaverSettings turns them and the added entry into a whole file, and the
 * result is compared as one string or searched for a few lines. The last test covers how the
 * defaults file itself is found, with XFILESEARCHPATH pointed at a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/system/XResourceFile.h"
#include "platform/system/XScreenSaverSettings.h"
#include "support/TempDirectory.h"

namespace {

// A defaults file with the settings the daemon's dialog saves, given in the forms the daemon
// reads (bare numbers of minutes and seconds, "yes" and "off", a value carried on to the next
// line, a class resource over a general one) and a programs list with every kind of entry.
constexpr const char* kDefaults =
    "! The defaults a fresh user's settings start from.\n"
    "*mode:\t\t\trandom\n"
    "*timeout:\t\t5\n"
    "*cycle:\t\t\t0:10:00\n"
    "*lockTimeout:\t\t0:00:00\n"
    "*passwdTimeout:\t\t45\n"
    "*dpmsEnabled:\t\tFalse\n"
    "*dpmsStandby:\t\t2:00:00\n"
    "*dpmsSuspend:\t\t2:00:00\n"
    "*dpmsOff:\t\t4:00:00\n"
    "*grabDesktopImages:\tFalse\n"
    "*grabVideoFrames:\tFalse\n"
    "*chooseRandomImages:\tFalse\n"
    "*imageDirectory:\t\n"
    "*nice:\t\t\t10\n"
    "*lock:\t\t\tyes\n"
    "*verbose:\t\tFalse\n"
    "*fade:\t\t\tTrue\n"
    "*unfade:\t\toff\n"
    "*fadeSeconds:\t\t0:00:03\n"
    "*splash:\t\tTrue\n"
    "*splashDuration:\t0:00:05\n"
    "*visualID:\t\tdefault\n"
    "*installColormap:\tTrue\n"
    "*ignoreUninstalledPrograms: False\n"
    "*authWarningSlack:\t20\n"
    "*textMode:\t\tliteral\n"
    "*textLiteral:\t\tHello \\\n"
    "\t\t\tthere\n"
    "*textFile:\t\t\n"
    "*textProgram:\t\tfortune\n"
    "*textURL:\t\thttps://planet.debian.org/rss20.xml\n"
    "*demoCommand: xscreensaver-settings\n"
    "*dialogTheme:\t\t\tdefault\n"
    "XScreenSaver.pointerHysteresis:\t\t7\n"
    "*pointerHysteresis:\t\t99\n"
    "*hacks.qix.name:     QiX\n"
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze   -root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "  \"Named one\"\t\t \tqix --root -solid\t\t\t    \\n\\\n"
    "  \"QiX\"\t\t \tqix --root\t\t\t    \\n\\\n"
    "-  \"A much longer display name here\" \tattraction --root -mode balls   \\n\\\n"
    "\t\t\t\tflame --root --delay 1000 --colors 64 --iterations 25 --points 10000 \\n\\\n"
    "\tGL:\t\t\tgears --root \"with a quoted  arg\" --planetary --some-long-option 3 \\n\\\n"
    "\t\t\t\txlyap --root\n";

// What XScreenSaver 6.06's settings dialog wrote for a user without ~/.xscreensaver from those
// defaults with the entry added to them, save the head's signature and the dialog's own window
// place ("settingsGeom").
constexpr const char* kWritten =
    "# XScreenSaver Preferences File\n"
    "# Written by lumavist for ann on Fri Jan  1 09:00:00 2027.\n"
    "# https://www.jwz.org/xscreensaver/\n"
    "\n"
    "timeout:\t0:05:00\n"
    "cycle:\t\t0:10:00\n"
    "lock:\t\tTrue\n"
    "lockTimeout:\t0:00:00\n"
    "passwdTimeout:\t0:00:45\n"
    "visualID:\tdefault\n"
    "installColormap:    True\n"
    "verbose:\tFalse\n"
    "splash:\t\tTrue\n"
    "splashDuration:\t0:00:05\n"
    "demoCommand:\txscreensaver-settings\n"
    "nice:\t\t10\n"
    "fade:\t\tTrue\n"
    "unfade:\t\tFalse\n"
    "fadeSeconds:\t0:00:03\n"
    "ignoreUninstalledPrograms:False\n"
    "dpmsEnabled:\tFalse\n"
    "dpmsQuickOff:\tFalse\n"
    "dpmsStandby:\t2:00:00\n"
    "dpmsSuspend:\t2:00:00\n"
    "dpmsOff:\t4:00:00\n"
    "grabDesktopImages:  False\n"
    "grabVideoFrames:    False\n"
    "chooseRandomImages: False\n"
    "imageDirectory:\t\n"
    "\n"
    "mode:\t\trandom\n"
    "selected:\t-1\n"
    "\n"
    "textMode:\tliteral\n"
    "textLiteral:\tHello \t\t\tthere\n"
    "textFile:\t\n"
    "textProgram:\tfortune\n"
    "textURL:\thttps://planet.debian.org/rss20.xml\n"
    "dialogTheme:\tdefault\n"
    "settingsGeom:\t\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "\t\t   \"Named one\" \tqix --root -solid\t\t\t    \\n\\\n"
    "\t\t\t\tqix --root\t\t\t\t    \\n\\\n"
    "- \"A much longer display name here\"\t\t\t\t\t      \\\n"
    "\t\t\t\t  attraction --root -mode balls\t\t    \\n\\\n"
    "\t\t\t\tflame --root --delay 1000 --colors 64\t      \\\n"
    "\t\t\t\t  --iterations 25 --points 10000\t    \\n\\\n"
    "  GL: \t\t\t\tgears --root \"with a quoted  arg\"\t      \\\n"
    "\t\t\t\t  --planetary --some-long-option 3\t    \\n\\\n"
    "\t\t\t\txlyap --root\t\t\t\t    \\n\\\n"
    "\t\t    \"Lumavist\"\t\t\t\t\t\t      \\\n"
    "\t\t\t\t  '/home/ann/.local/share/lumavist/lumavist.scr'   \\\n"
    "\t\t\t\t  /s --root\t\t\t\t    \\n\\\n"
    "\n"
    "\n"
    "pointerHysteresis:  7\n"
    "authWarningSlack:   20\n"
    "\n";

// Too long for one line together with its name, so kWritten has it on three: name, quoted path,
// options.
const ProgramEntry kAdded{true, {}, "Lumavist", "'/home/ann/.local/share/lumavist/lumavist.scr' /s --root"};

// The last argument ends up after "Written by" in the head of the file; it is fixed here so that
// the whole text can be compared.
std::string settingsFrom(const std::string& defaults) {
  return NewXScreenSaverSettings(XResourceFile::Parse(defaults, kXScreenSaverClass), {kAdded},
                                 "lumavist for ann on Fri Jan  1 09:00:00 2027");
}

}  // namespace

TEST(XScreenSaverSettings, AreWrittenAsTheDaemonsDialogWritesThemForANewUser) {
  EXPECT_EQ(settingsFrom(kDefaults), kWritten);
}

// Settings the defaults leave out or give out of range come out as the daemon takes them.
TEST(XScreenSaverSettings, TakeWhatTheDefaultsLeaveOutAsTheDaemonDoes) {
  // cycle 90 is minutes, hence 1:30:00, and fadeSeconds 2:05 is minutes and seconds, hence
  // 0:02:05. The mode is read without regard to case, an unknown one becomes random, and a
  // selected number past the list becomes -1.
  const struct {
    const char* defaultsAdd;
    const char* line;
  } cases[] = {
      {"", "splash:\t\tTrue\n"},
      {"", "grabDesktopImages:  True\n"},
      {"", "dpmsQuickOff:\tFalse\n"},
      {"*mode: one\n*selected: 3\n", "mode:\t\tone\nselected:\t3\n"},
      {"*mode: One\n*selected: 9\n", "mode:\t\tone\nselected:\t-1\n"},
      {"*mode: sometimes\n*selected: 1\n", "mode:\t\trandom\nselected:\t1\n"},
      {"*timeout: 1:02:03\n*cycle: 90\n", "timeout:\t1:02:03\ncycle:\t\t1:30:00\n"},
      {"*fadeSeconds: 2:05\n", "fadeSeconds:\t0:02:05\n"},
      {"*textMode: none\n", "textMode:\tdate\n"},
  };
  for (const auto& row : cases) {
    std::string defaults = kDefaults;
    // Cut out first, so that the rows with nothing to add really test an absent setting. The cut
    // ends at the first newline, so a setting carried on to the next line, such as textLiteral,
    // could not be listed here.
    for (const char* key : {"*splash:", "*grabDesktopImages:", "*mode:", "*selected:", "*timeout:", "*cycle:",
                            "*fadeSeconds:", "*textMode:"}) {
      // *selected: is not in kDefaults, so a key may be missing.
      if (const size_t at = defaults.find(key); at != std::string::npos)
        defaults.erase(at, defaults.find('\n', at) + 1 - at);
    }
    // Appending works because the last programs line of kDefaults does not end in a backslash;
    // with one, the added settings would be read as part of the list.
    const std::string written = settingsFrom(defaults + row.defaultsAdd);
    // A row of two lines also checks that they follow each other directly in the file.
    EXPECT_NE(written.find(row.line), std::string::npos) << row.defaultsAdd << written;
  }
}

TEST(XScreenSaverSettings, TheDefaultsAreFoundOnTheToolkitsSearchPath) {
  const TempDirectory folder;
  std::filesystem::create_directories(folder.path() / "app-defaults");
  std::ofstream(folder.path() / "app-defaults/XScreenSaver") << kDefaults;
  // The first entry becomes /nowhere/XScreenSaver, which does not exist, and the search goes on.
  // In the second, %T gives app-defaults and %N gives XScreenSaver, while %C and %S must come out
  // empty for the path to match.
  const std::string listed = "/nowhere/%N:" + folder.path().string() + "/%T/%N%C%S";
  {
    ScopedEnv path("XFILESEARCHPATH", listed.c_str());
    EXPECT_EQ(FindXScreenSaverDefaults(), folder.path() / "app-defaults/XScreenSaver");
  }
  // The inner scope has ended, so the two ScopedEnv objects for this variable do not overlap.
  ScopedEnv path("XFILESEARCHPATH", "/nowhere/%T/%N");
  EXPECT_EQ(FindXScreenSaverDefaults(), std::nullopt);
}
