/*
 * Checks the text functions that edit the programs list of an XScreenSaver settings file.
 * FormatProgramEntry lays out one entry, WithProgramAdded puts such lines into the file's text,
 * and WithProgramsRemoved takes out the entries a predicate picks; adding and then removing must
 * give back the same bytes. ParseProgramList and FormatSetting are checked on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/XScreenSaverFile.h"

namespace {

const ProgramEntry kOurs{true, {}, "Lumavist", "'/x/lumavist.scr' /s --root"};
// The command starts at column 32 and ends at 59; two tabs reach 72 and four blanks bring the end
// mark to 76. The mark is a literal \n that ends the entry, then a backslash that carries the
// value on to the next line.
constexpr const char* kOurLines = "\t\t    \"Lumavist\" \t'/x/lumavist.scr' /s --root\t\t    \\n\\\n";

// Needs both the name and the end of the command, so another entry that merely shares the name is
// not taken.
bool isOurs(const ProgramEntry& entry) { return entry.name == "Lumavist" && entry.command.ends_with("/s --root"); }

}  // namespace

TEST(XScreenSaverFile, EntriesAreLaidOutAsTheSettingsDialogLaysThemOut) {
  EXPECT_EQ(FormatProgramEntry(kOurs), kOurLines);
  const struct {
    ProgramEntry entry;
    const char* lines;
  } cases[] = {
      // The dialog would break inside the quotes, and the blanks it puts there would be the path's.
      {{true, {}, "Lumavist", "'/home/ann/My Pictures and more/a/lumavist.scr' /s --root"},
       "\t\t    \"Lumavist\"\t\t\t\t\t\t      \\\n"
       "\t\t\t\t  '/home/ann/My Pictures and more/a/lumavist.scr'   \\\n"
       "\t\t\t\t  /s --root\t\t\t\t    \\n\\\n"},
      // A backslash of the command is its own, not an escape of the file.
      {{false, "GL", {}, "'/x/a\\b' --root"}, "- GL: \t\t\t\t'/x/a\\\\b' --root\t\t\t    \\n\\\n"},
  };
  for (const auto& row : cases) EXPECT_EQ(FormatProgramEntry(row.entry), row.lines);
}

TEST(XScreenSaverFile, AnEntryAddedLastComesAwayLeavingTheFileAsItWas) {
  // An entry that ends the value must not carry it on, so two rows use replace at size() - 2 to
  // drop the backslash before the final newline of kOurLines. In the last row zoom has no \n mark,
  // and an entry put after it would run into its command, so the new one goes first.
  const struct {
    const char* name;
    std::string before;
    std::string added;
  } cases[] = {
      {"as the settings dialog writes the list",
       "# comment\nmode:\t\tone\nselected:\t1\n\nprograms:\t\t\\\n\t\tmaze --root\t\\n\\\n-\t\tqix "
       "--root\t\\n\\\n\n\nnice: 10\n",
       "# comment\nmode:\t\tone\nselected:\t1\n\nprograms:\t\t\\\n\t\tmaze --root\t\\n\\\n-\t\tqix --root\t\\n\\\n" +
           std::string(kOurLines) + "\n\nnice: 10\n"},
      {"the last entry ending the value", "programs: \\\n  maze --root \\n\\\n  zoom --root \\n\nlock: False\n",
       "programs: \\\n  maze --root \\n\\\n  zoom --root \\n\\\n" +
           std::string(kOurLines).replace(std::string(kOurLines).size() - 2, 1, "") + "lock: False\n"},
      {"an empty list", "Programs :\n",
       "Programs :\\\n" + std::string(kOurLines).replace(std::string(kOurLines).size() - 2, 1, "")},
      {"a last entry without its end, which takes the new one first",
       "programs:\t\\\n  maze --root \\n\\\n  zoom --root\n",
       "programs:\t\\\n" + std::string(kOurLines) + "  maze --root \\n\\\n  zoom --root\n"},
  };
  for (const auto& row : cases) {
    const std::optional<std::string> added = WithProgramAdded(row.before, kOurLines);
    ASSERT_TRUE(added) << row.name;
    EXPECT_EQ(*added, row.added) << row.name;
    EXPECT_EQ(WithProgramsRemoved(*added, isOurs), row.before) << row.name;
  }
}

TEST(XScreenSaverFile, AListThatCannotTakeAnEntryIsLeftAlone) {
  // In turn: no list at all, a list in a comment, an entry on the programs line itself without an
  // end mark, a programs line that is only the continuation of lock, and a last line without its
  // newline.
  for (const char* text : {"", "mode: one\n", "# programs: maze\n", "programs: maze --root\n",
                           "lock: False \\\nprograms: maze --root \\n\n", "programs: \\\n  maze --root \\n"})
    EXPECT_EQ(WithProgramAdded(text, kOurLines), std::nullopt) << text;
}

// The daemon rewrites the file as it likes: the entry may be broken over lines, moved, or
// followed by savers the system added since.
TEST(XScreenSaverFile, OurEntriesComeAwayHoweverTheDaemonLaidThemOut) {
  const std::string others = "programs:\t\\\n\t\tmaze --root\t\\n\\\n- GL: \t\tsonar --root\t\\n\\\n\n";
  const std::string broken =
      "\t\t    \"Lumavist\"\t\t\t\t\t\t      \\\n"
      "\t\t\t\t  '/home/ann/.local/share/lumavist/lumavist.scr'   \\\n"
      "\t\t\t\t  /s --root\t\t\t\t    \\n\\\n";
  const std::string kept = "  \"Lumavist\"  lumavist-viewer --root \\n\\\n";
  const std::string text =
      "programs:\t\\\n" + broken + "\t\tmaze --root\t\\n\\\n" + kept + kOurLines + "- GL: \t\tsonar --root\t\\n\\\n\n";
  const std::string expected = "programs:\t\\\n\t\tmaze --root\t\\n\\\n" + kept + "- GL: \t\tsonar --root\t\\n\\\n\n";
  EXPECT_EQ(WithProgramsRemoved(text, isOurs), expected);
  EXPECT_EQ(WithProgramsRemoved(others, isOurs), others);
}

TEST(XScreenSaverFile, EntriesAreReadAsTheDaemonReadsThem) {
  // Runs of blanks shrink to one outside quotes but stay inside them, -root becomes --root, and
  // blank lines make no entry.
  const std::vector<ProgramEntry> entries =
      ParseProgramList("  maze   -root  \n\n- GL:  \"Sonar here\"  sonar  --root 'a  b'\n   \n  \"Only\" \n");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].enabled);
  EXPECT_EQ(entries[0].command, "maze --root");
  EXPECT_FALSE(entries[1].enabled);
  EXPECT_EQ(entries[1].visual, "GL");
  EXPECT_EQ(entries[1].name, "Sonar here");
  EXPECT_EQ(entries[1].command, "sonar --root 'a  b'");
  EXPECT_EQ(entries[2].name, "Only");
  EXPECT_EQ(entries[2].command, "");
}

TEST(XScreenSaverFile, SettingsAreLaidOutWithTheirValuesAtColumnSixteen) {
  // lock: takes two tabs to reach column 16. installColormap: already fills 16 columns, so blanks
  // lead on to 20, and the 26 columns of ignoreUninstalledPrograms: leave no gap at all.
  EXPECT_EQ(FormatSetting("lock", " False "), "lock:\t\tFalse\n");
  EXPECT_EQ(FormatSetting("installColormap", "True"), "installColormap:    True\n");
  EXPECT_EQ(FormatSetting("ignoreUninstalledPrograms", "False"), "ignoreUninstalledPrograms:False\n");
  EXPECT_EQ(FormatSetting("textLiteral", "one\ntwo\\"), "textLiteral:\tone\t\t\t\t\t\t\t    \\n\\\n\t\ttwo\\\\\n");
}
