/*
 * Checks reading and writing of INI files through the PrivateProfile calls, mostly by writing a
 * file's exact bytes, making calls and comparing the bytes afterwards. A read never fails: a
 * missing entry or an unreadable file gives the caller's default. A write returns false when it is
 * refused, and then the file has to stay as it was. A write that succeeds may touch only its own
 * entry or section, which is why the tests compare whole files and not just values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileFile.h"
#include "support/TempDirectory.h"

namespace {

// Binary mode keeps line ends as given, which the CRLF test relies on; the temporary stream closes
// the file before the function returns.
void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits at line feeds only. A last line without one still counts and equals the same line with
// one, so a write may add a missing final line feed.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// Every line of before appears in after, in the same order.
bool keepsLinesInOrder(const std::string& before, const std::string& after) {
  const auto kept = lines(before);
  const auto now = lines(after);
  // Counts how many old lines have been met so far; new lines in between are passed over. For A, B
  // before and A, X, B after it reaches 2 of 2, but for B, A after it stops at 1.
  std::size_t next = 0;
  for (const std::string& line : now)
    if (next < kept.size() && line == kept[next]) ++next;
  return next == kept.size();
}

// Each test gets a fresh directory, in which the file does not exist until the test writes it. The
// path is built from dir, so dir has to be declared first.
class PrivateProfile : public ::testing::Test {
 protected:
  TempDirectory dir;
  std::string file = (dir.path() / "test.ini").string();
};

}  // namespace

TEST_F(PrivateProfile, ReadsValuesAsTheCallersRelyOnThem) {
  writeText(file,
            "; settings\n"
            "[MainSetup]\n"
            "DisplayInterval=  007 \t\r\n"
            "Blank= \n"
            "Word=on\n"
            "Digits=12abc\n"
            "Huge=99999\n"
            "Negative=-5\n"
            "Empty=\n"
            "Name = Holiday in Rome  \n"
            "DisplayInterval=99\n"
            "[ setup ]\n"
            "NextFile=3\n");
  struct Case {
    const char* section;
    const char* key;
    unsigned number;
    const char* text;
  };
  // Numbers stay within 0 and 65535, so 99999 gives 65535 and -5 gives 0. Text without leading
  // digits gives 0 as well; the default 42 stands only for a key or section that is not there.
  const Case cases[] = {
      {"MainSetup", "DisplayInterval", 7, "007"},  // trimmed; the first of two lines counts
      {"mainsetup", "DISPLAYINTERVAL", 7, "007"},  // names ignore case
      {"MainSetup", "Blank", 0, ""},               // a single blank reads empty
      {"MainSetup", "Word", 0, "on"},              // not a number
      {"MainSetup", "Digits", 12, "12abc"},
      {"MainSetup", "Huge", 65535, "99999"},
      {"MainSetup", "Negative", 0, "-5"},
      {"MainSetup", "Empty", 0, ""},
      {"MainSetup", "Name", 0, "Holiday in Rome"},
      {"Setup", "NextFile", 3, "3"},  // blanks inside the brackets do not count
      {"MainSetup", "Missing", 42, "fallback"},
      {"Nowhere", "NextFile", 42, "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 42, file), c.number);
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "fallback", file), c.text);
  }
  // The size counts a terminating zero as the Windows call does, so 8 leaves seven characters and
  // 4 leaves three; a default is cut in the same way.
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "Name", "", 8, file), "Holiday");
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "Missing", "(Empty)", 4, file), "(Em");
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "Name", "", 0, file), "");
  // A default loses its blanks at the end just as a stored value does.
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "Missing", " ", file), "");
  // Keys come in the order of the file and in its spelling, with the repeated DisplayInterval
  // listed once.
  EXPECT_EQ(
      GetPrivateProfileKeys("mainSETUP", file),
      (std::vector<std::string>{"DisplayInterval", "Blank", "Word", "Digits", "Huge", "Negative", "Empty", "Name"}));
  EXPECT_TRUE(GetPrivateProfileKeys("Nowhere", file).empty());
}

TEST_F(PrivateProfile, MissingFileGivesDefaultsAndDeletingCreatesNothing) {
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 1, file), 1u);
  EXPECT_EQ(GetPrivateProfileString("Setup", "CurrentLibrary", "(Empty)", file), "(Empty)");
  EXPECT_TRUE(GetPrivateProfileKeys("Libraries", file).empty());
  // Without a value the call deletes the key, and without a key the whole section. Deleting what
  // is not there succeeds and must not create the file.
  EXPECT_TRUE(WritePrivateProfileString("Setup", "NextFile", std::nullopt, file));
  EXPECT_TRUE(WritePrivateProfileString("L1", std::nullopt, std::nullopt, file));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrivateProfile, WritesKeepEveryLineTheyDoNotTouch) {
  writeText(file,
            "; written by hand\n"
            "[mainsetup]\n"
            "displayinterval = 5\n"
            "Foreign=kept\n"
            "\n"
            "# about the effects\n"
            "[Effects]\n"
            "EffectSpeed=150\n");
  // Section and key are found in any case, and the line keeps the file's own spelling while the
  // blanks around the equals sign go.
  EXPECT_TRUE(WritePrivateProfileString("MainSetup", "DisplayInterval", "12", file));
  // A new key goes after the section's last entry, before the blank line that sets off the next
  // section; a new section goes to the end after a blank line of its own.
  EXPECT_TRUE(WritePrivateProfileString("MAINSETUP", "AutoSize", "1", file));
  EXPECT_TRUE(WritePrivateProfileString("CD Audio", "PlayOrder", "2", file));
  EXPECT_EQ(readText(file),
            "; written by hand\n"
            "[mainsetup]\n"
            "displayinterval=12\n"
            "Foreign=kept\n"
            "AutoSize=1\n"
            "\n"
            "# about the effects\n"
            "[Effects]\n"
            "EffectSpeed=150\n"
            "\n"
            "[CD Audio]\n"
            "PlayOrder=2\n");

  EXPECT_TRUE(WritePrivateProfileString("mainsetup", "foreign", std::nullopt, file));
  // Removing the section takes its header and entries but leaves the blank line and the comment
  // after them, which belong to what follows.
  EXPECT_TRUE(WritePrivateProfileString("MainSetup", std::nullopt, std::nullopt, file));
  EXPECT_EQ(readText(file),
            "; written by hand\n"
            "\n"
            "# about the effects\n"
            "[Effects]\n"
            "EffectSpeed=150\n"
            "\n"
            "[CD Audio]\n"
            "PlayOrder=2\n");
  EXPECT_EQ(GetPrivateProfileInt("MainSetup", "DisplayInterval", 10, file), 10u);
}

TEST_F(PrivateProfile, RefusesWritesThatCouldNotReadBackAsWritten) {
  writeText(file, "[Setup]\nNextFile=1\n");
  struct Case {
    std::string section, key, value;
  };
  // Each of these would read back as something else: the first value would add a Setup section,
  // A=B would become key A with the value B=x, and a key starting with a bracket or semicolon
  // would turn into a header or a comment. The explicit length 3 carries the zero byte into the
  // string.
  const Case cases[] = {
      {"L1", "File0", "/pictures/a\n[Setup]\nNextFile=9"},
      {"L1", "File0", std::string("a\0b", 3)},
      {"L1", "File0", "a\rb"},
      {"L1]", "File0", "x"},
      {"", "File0", "x"},
      {"L1", "", "x"},
      {"L1", "A=B", "x"},
      {"L1", "[File0", "x"},
      {"L1", ";File0", "x"},
      {"L1", " File0", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + "/" + c.key);
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file));
  }
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=1\n");
}

TEST_F(PrivateProfile, DamagedFilesReadWithoutCrashing) {
  std::string garbage;
  // The fixed seed gives the same bytes on every run, so a failure can be repeated; unsigned
  // arithmetic wraps by definition.
  unsigned seed = 12345;
  for (int i = 0; i < 100000; ++i) {
    seed = seed * 1103515245 + 12345;
    garbage.push_back(static_cast<char>(seed >> 16));
  }
  const std::string megabyteLine(1 << 20, 'x');
  struct Case {
    const char* name;
    std::string text;
    const char* expected;  // value of Setup/NextFile
  };
  // A header without its bracket opens no section but still ends the one before. In the fourth
  // case AutoSize=1 therefore belongs to no section, and the loop's check for the default 7 holds
  // there too.
  const Case cases[] = {
      {"binary garbage", garbage, "default"},
      {"a 1 MB line", "[Setup]\n" + megabyteLine + "\nNextFile=4\n", "4"},
      {"no final newline", "[Setup]\nNextFile=4", "4"},
      {"header without bracket", "[Setup]\nNextFile=4\n[Setup\nNextFile=5\nAutoSize=1\n", "4"},
      {"damaged header first", "[Setup\nNextFile=5\n", "default"},
      {"empty file", "", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(file, c.text);
    EXPECT_EQ(GetPrivateProfileString("Setup", "NextFile", "default", file), c.expected);
    EXPECT_EQ(GetPrivateProfileInt("Setup", "AutoSize", 7, file), 7u);
    // The result does not matter here; the call only has to come back from the damaged text.
    GetPrivateProfileKeys("Setup", file);
    ASSERT_TRUE(WritePrivateProfileString("Setup", "Written", "yes", file));
    EXPECT_EQ(GetPrivateProfileString("Setup", "Written", "", file), "yes");
    EXPECT_TRUE(keepsLinesInOrder(c.text, readText(file))) << "the damaged text must survive the write";
  }
}

TEST_F(PrivateProfile, LongValuesAndLongSectionsReadBackWhole) {
  // The path has 1000 characters, so the 5000 entries come to about 5 MB, which has to stay within
  // kMaxProfileFileSize.
  const std::string path = "/" + std::string(999, 'p');
  // One edit holds all the writes, and returning true has the document saved once they are done.
  ASSERT_TRUE(EditPrivateProfile(file, [&](ProfileDocument& document) {
    for (int i = 0; i < 5000; ++i) document.Write("L0", "File" + std::to_string(i), path + std::to_string(i));
    return true;
  }));
  const auto entries = GetPrivateProfileEntries("L0", file);
  ASSERT_EQ(entries.size(), 5000u);
  EXPECT_EQ(entries[0].key, "File0");
  EXPECT_EQ(entries[4999].key, "File4999");
  EXPECT_EQ(entries[4999].value, path + "4999");
  EXPECT_EQ(GetPrivateProfileString("L0", "File2500", "", file), path + "2500");
}

TEST_F(PrivateProfile, AnEditThatRefusesChangesNothing) {
  writeText(file, "[Setup]\nNextFile=1\n");
  EXPECT_FALSE(EditPrivateProfile(file, [](ProfileDocument& document) {
    // The document has already changed in memory by now; returning false discards it before it
    // reaches the file.
    document.Write("Setup", "NextFile", "2");
    return false;
  }));
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=1\n");
}

TEST_F(PrivateProfile, AFileTooLargeToReadIsNeverReplaced) {
  writeText(file, "[Setup]\nNextFile=3\n");
  // Growing the file fills it with zero bytes after the old text, so the entry is still there and
  // only the size is one byte over the limit.
  std::filesystem::resize_file(file, kMaxProfileFileSize + 1);
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 1, file), 1u);
  EXPECT_FALSE(WritePrivateProfileString("Setup", "AutoSize", "1", file));
  EXPECT_EQ(std::filesystem::file_size(file), kMaxProfileFileSize + 1);
  // Cutting the file back to its first length shows that the refused write left the old text in
  // place.
  std::filesystem::resize_file(file, std::string("[Setup]\nNextFile=3\n").size());
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=3\n");
}

TEST_F(PrivateProfile, AReadOnlyFileIsNotRewritten) {
  writeText(file, "[Setup]\nNextFile=3\n");
  // The directory stays writable, so replacing the file by renaming another over it would succeed;
  // the refusal has to come from the file's own permissions.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_FALSE(WritePrivateProfileString("Setup", "NextFile", "4", file));
  EXPECT_TRUE(WritePrivateProfileString("Setup", "NextFile", "3", file)) << "the value it holds needs no write";
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=3\n");
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

TEST_F(PrivateProfile, CrlfLineEndsAreKeptOnEveryLineWrittenOrAdded) {
  writeText(file, "[Setup]\r\nNextFile=3\r\n; note\r\n[Other]\r\nA=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Setup", "NextFile", "4", file));
  ASSERT_TRUE(WritePrivateProfileString("Setup", "AutoSize", "1", file));
  ASSERT_TRUE(WritePrivateProfileString("New", "B", "2", file));
  // The blank line and the header added for the new section end in CRLF too, not only the entries.
  EXPECT_EQ(readText(file), "[Setup]\r\nNextFile=4\r\nAutoSize=1\r\n; note\r\n[Other]\r\nA=1\r\n\r\n[New]\r\nB=2\r\n");
  // The carriage return belongs to the line end and must not show up in the value.
  EXPECT_EQ(GetPrivateProfileString("Other", "A", "", file), "1");
}

TEST_F(PrivateProfile, AWriteThatWouldMakeTheFileTooLargeToReadFails) {
  writeText(file, "[Setup]\nNextFile=3\n");
  // The value alone is as long as the limit, so together with its key and the existing text the
  // file would pass it.
  EXPECT_FALSE(WritePrivateProfileString("Setup", "Huge", std::string(kMaxProfileFileSize, 'x'), file));
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=3\n");
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 1, file), 3u);
}

TEST_F(PrivateProfile, ALinkInPlaceOfTheLockIsNotFollowed) {
  writeText(file, "[Setup]\nNextFile=3\n");
  const auto elsewhere = dir.path() / "elsewhere";
  // The link's target does not exist, so opening the lock by following the link would create it.
  // The write has to fail instead of going on without a lock.
  std::filesystem::create_symlink(elsewhere, file + ".lock");
  EXPECT_FALSE(WritePrivateProfileString("Setup", "NextFile", "4", file));
  EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "the link made a file";
  EXPECT_EQ(readText(file), "[Setup]\nNextFile=3\n");
}

TEST_F(PrivateProfile, ALinkedFileStaysALink) {
  const auto real = dir.path() / "real.ini";
  writeText(real, "[Setup]\nNextFile=3\n");
  // Renaming a new file over the link would replace it with a plain file and leave real.ini with
  // the old value, so the write has to reach the target.
  std::filesystem::create_symlink(real, file);
  ASSERT_TRUE(WritePrivateProfileString("Setup", "NextFile", "4", file));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(readText(real), "[Setup]\nNextFile=4\n");
}

TEST(PrivateProfileName, WithoutADirectoryLivesInTheSettingsDirectory) {
  // Puts the settings directory into a temporary one for as long as it lives, so the user's own
  // lumavist.ini is not touched.
  const TempHome home;
  ASSERT_TRUE(WritePrivateProfileString("Setup", "NextFile", "2", "lumavist.ini"));
  EXPECT_EQ(readText(home.path() / "lumavist.ini"), "[Setup]\nNextFile=2\n");
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 1, "lumavist.ini"), 2u);
  // A name that has a directory is returned as it is; nothing is opened here.
  EXPECT_EQ(ProfilePath("/etc/other.ini"), "/etc/other.ini");
}
