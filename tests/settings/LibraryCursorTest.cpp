/*
 * Tests the cursor that walks the current picture library, one entry for each step. The cursor is
 * the 1-based NextFile value in the settings file: a step gives the entry it points to and stores
 * the position after it, wrapping at the end. Each test first stores a library or a cursor, then
 * compares the returned path with the value left in the file.
 */
#include <gtest/gtest.h>

#include "platform/profile/PrivateProfile.h"
#include "settings/LibraryCursor.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "support/TempDirectory.h"

namespace {

class LibraryCursor : public ::testing::Test {
 protected:
  // May be called repeatedly: each call creates another library and makes it the current one.
  void useLibrary(const std::vector<std::string>& entries) {
    key = CreateLibrary("Saver", entries);
    ASSERT_FALSE(key.empty());
    ASSERT_TRUE(WriteSetting(Setting::SetupCurrentLibrary, key));
  }
  // The path of the entry taken; the library's size is checked where it matters.
  static std::optional<std::string> nextPath() {
    std::optional<LibraryStep> step = StepLibraryCursor();
    if (!step) return std::nullopt;
    return std::move(step->path);
  }
  // Reads the stored value itself; 0 means that it is missing or not a number.
  unsigned cursor() const { return GetPrivateProfileInt("Setup", "NextFile", 0, kSettingsFileName); }

  TempHome home;
  std::string key;
};

}  // namespace

TEST_F(LibraryCursor, ThreeEntriesShownFourTimesLeaveTheCursorAtTwo) {
  useLibrary({"/p/1.jpg", "/p/2.wav", "/p/3.gif"});
  EXPECT_EQ(nextPath(), "/p/1.jpg");
  EXPECT_EQ(nextPath(), "/p/2.wav");
  EXPECT_EQ(nextPath(), "/p/3.gif");
  EXPECT_EQ(nextPath(), "/p/1.jpg");
  // Four steps move the cursor 2, 3, 1, 2.
  EXPECT_EQ(cursor(), 2u);
  // This is a fifth step and moves the cursor again, so it has to follow the check above.
  EXPECT_EQ(StepLibraryCursor().value().libraryEntries, 3u);
}

TEST_F(LibraryCursor, CursorOutsideTheLibraryWraps) {
  struct Case {
    const char* stored;
    std::vector<std::string> entries;
    const char* shown;
    unsigned next;
  };
  const Case cases[] = {
      {"3", {"/a", "/b", "/c"}, "/c", 1},  // the last entry wraps the cursor to the first
      {"5", {"/a", "/b", "/c"}, "/a", 2},  // a library edited to fewer entries
      {"5", {"/a"}, "/a", 1},
      {"0", {"/a", "/b", "/c"}, "/c", 1},  // below 1 goes to the last
      {"many", {"/a", "/b"}, "/b", 1},     // not a number reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("NextFile=") + c.stored);
    useLibrary(c.entries);
    ASSERT_TRUE(WritePrivateProfileString("Setup", "NextFile", c.stored, kSettingsFileName));
    EXPECT_EQ(nextPath(), c.shown);
    EXPECT_EQ(cursor(), c.next);
  }
}

TEST_F(LibraryCursor, WithoutACursorTheFirstEntryComesFirst) {
  // No NextFile is stored here. A missing cursor starts at the first entry, whereas a stored 0
  // goes to the last.
  useLibrary({"/a", "/b"});
  EXPECT_EQ(nextPath(), "/a");
  EXPECT_EQ(cursor(), 2u);
}

TEST_F(LibraryCursor, AnEmptyOrMissingLibraryGivesNothingAndWritesNothing) {
  EXPECT_EQ(StepLibraryCursor(), std::nullopt);  // no file at all: "(Empty)"
  EXPECT_FALSE(std::filesystem::exists(home.path() / kSettingsFileName));

  ASSERT_TRUE(WritePrivateProfileString("Libraries", "L0", "Listed, no section", kSettingsFileName));
  ASSERT_TRUE(WriteSetting(Setting::SetupCurrentLibrary, "L0"));
  ASSERT_TRUE(WriteSetting(Setting::SetupNextFile, 2u));
  // Writing the only entry and removing it again leaves the library without entries while its name
  // stays listed.
  ASSERT_TRUE(WritePrivateProfileString("L0", "File0", "/gone", kSettingsFileName));
  ASSERT_TRUE(WritePrivateProfileString("L0", "File0", std::nullopt, kSettingsFileName));
  EXPECT_EQ(nextPath(), std::nullopt);
  // The old cursor stays, as there is no entry to move to.
  EXPECT_EQ(cursor(), 2u);
}
