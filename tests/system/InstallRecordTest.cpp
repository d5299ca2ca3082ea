/*
 * Checks that an install record undoes just what it noted. The tests make folders and files in a
 * temporary directory, note them, and call takeBack, which gives nothing on success or the path it
 * stopped at. Going through Text and Parse stands for a later run that has only the saved text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/system/InstallRecord.h"
#include "support/TempDirectory.h"

namespace {

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(InstallRecord, TakesBackWhatWasMadeAndNothingElse) {
  const TempDirectory home;
  const std::filesystem::path existing = home.path() / "share";
  std::filesystem::create_directory(existing);
  InstallRecord record;
  ASSERT_TRUE(record.makeFolder(existing / "apps/savers"));
  ASSERT_TRUE(record.makeFolder(existing / "apps/other"));
  write(existing / "apps/savers/saver.desktop", "entry");
  record.noteFile(existing / "apps/savers/saver.desktop");
  // This file is never noted, so its folder must stay although the record made that folder.
  write(existing / "apps/other/theirs", "put there since");
  write(home.path() / "kept.conf", "as written");
  // With the content given, the file is deleted only if it still holds that content; changed.conf
  // below differs and stays.
  record.noteFile(home.path() / "kept.conf", "as written");
  write(home.path() / "changed.conf", "changed since");
  record.noteFile(home.path() / "changed.conf", "as written");
  // A noted file that does not exist must not stop the removal.
  record.noteFile(home.path() / "never-written");

  // The record as Remove finds it, in another run of the program.
  EXPECT_EQ(InstallRecord::Parse(record.Text()).takeBack(), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(existing / "apps/other/theirs"));
  EXPECT_FALSE(std::filesystem::exists(existing / "apps/savers"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "kept.conf"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "changed.conf"));
  EXPECT_TRUE(std::filesystem::is_directory(existing));
}

TEST(InstallRecord, AFolderThatCannotBeMadeIsRefusedAndNothingIsNoted) {
  const TempDirectory home;
  write(home.path() / "share", "a file where a folder must be");
  InstallRecord record;
  EXPECT_FALSE(record.makeFolder(home.path() / "share/lumavist/deeper"));
  // Compared with the text of an empty record, so that even a partly made path would show.
  EXPECT_EQ(InstallRecord::Parse(record.Text()).Text(), InstallRecord().Text());
}

TEST(InstallRecord, StopsAtAFileThatCannotBeDeletedAndKeepsWhatIsOlder) {
  const TempDirectory home;
  InstallRecord record;
  ASSERT_TRUE(record.makeFolder(home.path() / "made"));
  write(home.path() / "made/older", "x");
  record.noteFile(home.path() / "made/older");
  // A folder with something in it, noted as a file, cannot be deleted as one, not even by root.
  std::filesystem::create_directories(home.path() / "made/stuck/inside");
  record.noteFile(home.path() / "made/stuck");
  write(home.path() / "made/newer", "x");
  record.noteFile(home.path() / "made/newer");

  // Entries are undone newest first: newer is gone, stuck stops the run and is returned, and older
  // is not reached.
  EXPECT_EQ(record.takeBack(), home.path() / "made/stuck");
  EXPECT_FALSE(std::filesystem::exists(home.path() / "made/newer"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "made/older"));
}

TEST(InstallRecord, KeepsPathsWhateverTheirCharacters) {
  const TempDirectory home;
  // Tab and line break also separate the parts of the record's text, and the backslash is there to
  // test escaping, so a path with all three must come back unchanged.
  const std::filesystem::path odd = home.path() / "tab\there, line\nbreak, back\\slash";
  InstallRecord record;
  ASSERT_TRUE(record.makeFolder(odd));
  write(odd / "f", "x");
  record.noteFile(odd / "f", "x");
  const std::string text = record.Text();
  EXPECT_EQ(InstallRecord::Parse(text).Text(), text);
  // A line of unknown kind and a file entry with an empty path are dropped when parsed, and the
  // valid entries stay.
  EXPECT_EQ(InstallRecord::Parse(text + "unknown\tline\nfile\t\n").Text(), text);
  EXPECT_EQ(InstallRecord::Parse(text).takeBack(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(odd));
}
