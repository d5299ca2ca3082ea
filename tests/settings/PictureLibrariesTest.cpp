/*
 * Tests how picture libraries are stored in the settings file: a line in the Libraries section
 * maps a key such as L0 to a name, and a section of that key holds the paths as File0, File1 and
 * so on. Libraries are created, replaced and deleted through the library functions, while direct
 * profile writes set up states those functions would not leave. The checks cover key choice, entry
 * order, leftover sections, settings that must survive, and paths that cannot be stored.
 */
#include <gtest/gtest.h>

#include "platform/profile/PrivateProfile.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "support/TempDirectory.h"

namespace {

// Keeps the order of the list, so tests also check the order in which libraries are listed.
std::vector<std::string> keysOf(const std::vector<LibraryName>& libraries) {
  std::vector<std::string> keys;
  for (const LibraryName& library : libraries) keys.push_back(library.key);
  return keys;
}

}  // namespace

TEST(PictureLibraries, NewKeysFollowTheLargestNumber) {
  struct Case {
    std::vector<std::string> keys;
    const char* expected;
  };
  // The new number is one above the largest found, so gaps are not filled. Digits must follow the
  // letter directly; leading zeros and trailing letters do no harm, so L007 counts as 7 and L12abc
  // as 12. Keys without such digits are passed over, and so is a number too long to use, which
  // leaves L2 to give L3.
  const Case cases[] = {
      {{}, "L0"},
      {{"L0", "L1", "L2"}, "L3"},
      {{"L0", "L2"}, "L3"},
      {{"L7", "L0"}, "L8"},
      {{"L007"}, "L8"},
      {{"L12abc", "L3"}, "L13"},
      {{"l9", "L2"}, "L10"},  // key names ignore case, so l9 would clash with L9
      {{"Foo", "L", "Lx", "L-5", "L 4"}, "L0"},
      {{"Foo", "L4"}, "L5"},
      {{"L1234567890123456789", "L2"}, "L3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    EXPECT_EQ(ChooseNewLibraryKey(c.keys), c.expected);
  }
}

TEST(PictureLibraries, DeletedNumbersComeBackOnlyWhenLargest) {
  const TempHome home;
  EXPECT_EQ(CreateLibrary("Holiday", {"/p/a.jpg"}), "L0");
  EXPECT_EQ(CreateLibrary("Holiday", {"/p/b.jpg"}), "L1");
  EXPECT_EQ(CreateLibrary("Garden", {"/p/c.jpg"}), "L2");
  ASSERT_TRUE(DeleteLibrary("L1"));
  EXPECT_TRUE(ReadLibraryKeys("L1").empty());
  // L2 is still there, so the gap at L1 stays open.
  EXPECT_EQ(CreateLibrary("New", {"/p/d.jpg"}), "L3");
  ASSERT_TRUE(DeleteLibrary("L3"));
  // With L3 deleted the largest is L2 again, and L3 is given out a second time.
  EXPECT_EQ(CreateLibrary("Newer", {"/p/e.jpg"}), "L3");

  const auto libraries = ListLibraries();
  EXPECT_EQ(keysOf(libraries), (std::vector<std::string>{"L0", "L2", "L3"}));
  EXPECT_EQ(libraries[0].name, "Holiday");
  EXPECT_EQ(ReadLibraryEntries("L0"), std::vector<std::string>{"/p/a.jpg"});
  // The reused key shows only the new path, since deleting removed the old section too.
  EXPECT_EQ(ReadLibraryEntries("L3"), std::vector<std::string>{"/p/e.jpg"});
}

TEST(PictureLibraries, StoredFormIsKeyNameAndNumberedEntriesInListOrder) {
  const TempHome home;
  ASSERT_TRUE(WritePrivateProfileString("Setup", "NextFile", "2", kSettingsFileName));
  // The list is neither sorted nor freed of duplicates: z comes before a and appears twice.
  ASSERT_EQ(CreateLibrary("Holiday", {"/p/z.jpg", "/p/a.bmp", "/p/z.jpg"}), "L0");
  EXPECT_EQ(ReadLibraryKeys("L0"), (std::vector<std::string>{"File0", "File1", "File2"}));
  EXPECT_EQ(ReadLibraryEntry("L0", "File1"), "/p/a.bmp");
  // An entry that does not exist reads as an empty string, not as an error.
  EXPECT_EQ(ReadLibraryEntry("L0", "File9"), "");
  EXPECT_EQ(GetPrivateProfileString("Libraries", "L0", "", kSettingsFileName), "Holiday");

  ASSERT_TRUE(ReplaceLibrary("L0", "Holiday 2", {"/p/only.gif"}));
  // Replacing three entries by one must also remove File1 and File2, or they would still be read
  // as part of the library.
  EXPECT_EQ(ReadLibraryEntries("L0"), std::vector<std::string>{"/p/only.gif"});
  EXPECT_EQ(ListLibraries()[0].name, "Holiday 2");
  // Neither creating nor replacing a library moves the cursor.
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 0, kSettingsFileName), 2u);
}

TEST(PictureLibraries, ANewLibraryKeepsStaleEntriesOfASectionLeftUnderItsKey) {
  const TempHome home;
  ASSERT_EQ(CreateLibrary("First", {"/p/1.jpg"}), "L0");
  // The section L1 gets entries but no line under Libraries, so its key still counts as free.
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(
        WritePrivateProfileString("L1", "File" + std::to_string(i), "/old/" + std::to_string(i), kSettingsFileName));
  ASSERT_EQ(CreateLibrary("Second", {"/new/0", "/new/1"}), "L1");
  // Creating overwrites File0 and File1 only, so the leftover File2 and File3 become part of the
  // new library.
  EXPECT_EQ(ReadLibraryEntries("L1"), (std::vector<std::string>{"/new/0", "/new/1", "/old/2", "/old/3"}));
}

TEST(PictureLibraries, DeletingTakesTheLineAndTheSectionButNeverASettingsSection) {
  const TempHome home;
  ASSERT_TRUE(WriteSetting(Setting::SetupNextFile, 3u));
  ASSERT_EQ(CreateLibrary("A", {"/p/a.jpg"}), "L0");
  ASSERT_EQ(CreateLibrary("A", {"/p/b.jpg"}), "L1");
  // A Libraries line whose key is the name of the settings section: deleting it like a library
  // would take the settings along.
  ASSERT_TRUE(WritePrivateProfileString("Libraries", "Setup", "hand-made", kSettingsFileName));
  ASSERT_TRUE(DeleteLibrary("L0"));
  ASSERT_TRUE(DeleteLibrary("Setup"));
  // Both lines are gone from the list, yet the cursor read below shows that the Setup section
  // itself remains.
  EXPECT_EQ(keysOf(ListLibraries()), std::vector<std::string>{"L1"});
  EXPECT_TRUE(ReadLibraryKeys("L0").empty());
  EXPECT_EQ(ReadLibraryEntries("L1"), std::vector<std::string>{"/p/b.jpg"});
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 0, kSettingsFileName), 3u);
  // Replacing is refused for the same key, as it would write entries among the settings.
  EXPECT_FALSE(ReplaceLibrary("Setup", "x", {}));
}

TEST(PictureLibraries, LargeLibrariesAndLongPathsReadBackWhole) {
  const TempHome home;
  std::vector<std::string> paths;
  // Starting at 10000 keeps every number at five digits, so each path has 1 + 994 + 1 + 5 = 1001
  // characters.
  for (int i = 0; i < 5000; ++i) paths.push_back("/" + std::string(994, 'd') + "/" + std::to_string(10000 + i));
  ASSERT_EQ(paths.back().size(), 1001u);
  ASSERT_EQ(CreateLibrary(std::string(200, 'n'), paths), "L0");
  EXPECT_EQ(ReadLibraryEntries("L0"), paths);
  const auto keys = ReadLibraryKeys("L0");
  ASSERT_EQ(keys.size(), 5000u);
  // An entry from deep in the list shows that keys and paths stay in step.
  EXPECT_EQ(ReadLibraryEntry("L0", keys[4321]), paths[4321]);
  EXPECT_EQ(ListLibraries()[0].name, std::string(200, 'n'));
}

// Such a path is never stored, and never the reason the rest of the library is not.
TEST(PictureLibraries, APathThatWouldBreakTheFileIsLeftOutAndTheRestIsWritten) {
  const TempHome home;
  // The explicit length keeps the part after the zero byte: 4 + 1 + 4 = 9 characters.
  const std::string nul("/p/c\0.jpg", 9);
  // A read trims the blanks at either end of a value, so such a path would read back as another.
  for (const std::string& unstorable : {std::string("/p/b\n[Setup]\nNextFile=9.jpg"), std::string("/p/b\r.jpg"), nul,
                                        std::string("/p/Holiday "), std::string("/p/x.jpg\t")})
    EXPECT_FALSE(IsStorablePath(unstorable));
  // Blanks and tabs inside a path, and the characters that have a meaning in such a file, are
  // allowed.
  EXPECT_TRUE(IsStorablePath("/p/a b\t[c]=;#.jpg"));

  EXPECT_EQ(CreateLibrary("Mixed", {"/p/a.jpg", "/p/b\n[Setup]\nNextFile=9.jpg", "/p/b\r.jpg", nul, "/p/d.jpg"}), "L0");
  EXPECT_EQ(ReadLibraryEntries("L0"), (std::vector<std::string>{"/p/a.jpg", "/p/d.jpg"}));
  // Paths left out use up no number, so the entries stay consecutive.
  EXPECT_EQ(ReadLibraryKeys("L0"), (std::vector<std::string>{"File0", "File1"}));
  EXPECT_TRUE(ReplaceLibrary("L0", "Mixed", {"/p/x\ny.jpg", "/p/e.jpg"}));
  EXPECT_EQ(ReadLibraryEntries("L0"), (std::vector<std::string>{"/p/e.jpg"}));
  // Written as it is, the path with line breaks would have opened a Setup section and set NextFile
  // to 9; the default shows that no such value exists.
  EXPECT_EQ(GetPrivateProfileString("Setup", "NextFile", "none", kSettingsFileName), "none");
}
