/*
 * Checks the folder side of the library editor: what a folder lists, where a chosen row leads,
 * which folder it starts in, and which paths a selection accepts. The listing tests build real
 * directories with links, a pipe and awkward names, since the result depends on what each entry is
 * as well as on its name. The row and selection tests work on path strings alone and need no
 * files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "dialogs/EditorFolders.h"
#include "dialogs/SelectedFiles.h"
#include "settings/Settings.h"
#include "support/TempDirectory.h"

namespace {

void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

}  // namespace

TEST(EditorFolders, ListsSubdirectoriesAndTheFilesALibraryMayHoldAsAPersonSortsThem) {
  const TempDirectory folder;
  const auto& root = folder.path();
  // Only the last ending counts, in any case, so photo.jpg.bak and a bare jpg are left out, as is
  // the hidden file. The name with the byte FF is not valid UTF-8 and must come back unchanged.
  for (const char* name : {"IMG_10.JPG", "IMG_2.jpg", "b.bmp", "C.GIF", "song.wav", "tune.MID", "notes.txt",
                           ".hidden.jpg", "my \"summer\" été.jpg", "jpg", "photo.jpg.bak", "bad\xff.jpg"})
    touch(root / name);
  for (const char* name : {"Sub", "alpha", ".git", "Album 10", "Album 9"})
    std::filesystem::create_directory(root / name);
  // Links are followed: one to a file is listed as a file and one to a directory as a directory.
  // The dangling link and the pipe are left out in spite of their .jpg ending.
  std::filesystem::create_symlink(root / "b.bmp", root / "link.bmp");
  std::filesystem::create_directory_symlink(root / "Sub", root / "linked");
  std::filesystem::create_symlink(root / "gone.jpg", root / "dangling.jpg");
  ASSERT_EQ(mkfifo((root / "pipe.jpg").c_str(), 0600), 0);

  const FolderRows rows = ListFolder(root.string());
  // Case is ignored and numbers sort by value, so Album 9 precedes Album 10 and alpha precedes
  // Sub. The way up comes first.
  EXPECT_EQ(rows.directories,
            (std::vector<std::string>{"[..]", "[Album 9]", "[Album 10]", "[alpha]", "[linked]", "[Sub]"}));
  EXPECT_EQ(rows.files, (std::vector<std::string>{"b.bmp", "bad\xff.jpg", "C.GIF", "IMG_2.jpg", "IMG_10.JPG",
                                                  "link.bmp", "my \"summer\" été.jpg", "song.wav", "tune.MID"}));
}

TEST(EditorFolders, TheRootHasNoWayUpAndWhatIsNoDirectoryShowsNothing) {
  EXPECT_NE(ListFolder("/").directories.front(), "[..]");
  const TempDirectory folder;
  touch(folder.path() / "plain.jpg");
  for (const std::string& gone : {(folder.path() / "missing").string(), (folder.path() / "plain.jpg").string()}) {
    const FolderRows rows = ListFolder(gone);
    EXPECT_TRUE(rows.directories.empty() && rows.files.empty()) << gone;
  }
}

TEST(EditorFolders, RowsLeadUpAndDown) {
  struct Case {
    const char* directory;
    const char* row;
    const char* leadsTo;
  };
  // Only the outer pair of brackets is taken off, so [[old]] leads to a directory named [old]. A
  // row without brackets is no directory and leads nowhere.
  for (const Case& c : {Case{"/home/ann/photos", "[..]", "/home/ann"}, Case{"/home", "[..]", "/"},
                        Case{"/", "[home]", "/home"}, Case{"/home/ann", "[Album 10]", "/home/ann/Album 10"},
                        Case{"/home/ann", "[[old]]", "/home/ann/[old]"}, Case{"/home/ann", "x", "/home/ann"}})
    EXPECT_EQ(EnterFolderRow(c.directory, c.row), c.leadsTo) << c.directory << " " << c.row;
  // The root already ends in a slash, so no second one is added.
  EXPECT_EQ(PathInFolder("/", "a.jpg"), "/a.jpg");
  EXPECT_EQ(PathInFolder("/home/ann", "a b.jpg"), "/home/ann/a b.jpg");
}

TEST(EditorFolders, StartsAtTheStoredDirectoryWhenItIsOne) {
  const TempDirectory home;
  // Both variables are replaced so that the answer does not depend on the account that runs the
  // test.
  const ScopedEnv homeEnv("HOME", home.path().c_str());
  const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(DefaultPictureDirectory(), home.path().string()) << "without a pictures directory, home";
  std::filesystem::create_directory(home.path() / "Pictures");
  const std::string pictures = (home.path() / "Pictures").string();
  // The directory was created after the first call, so the answer has to be worked out anew each
  // time.
  EXPECT_EQ(DefaultPictureDirectory(), pictures);
  // A usable directory is kept, without its trailing slash.
  EXPECT_EQ(StartingFolder(home.path().string() + "/"), home.path().string());
  for (const std::string& unusable :
       {std::string("c:\\"), std::string(), std::string("relative"), (home.path() / "gone").string()})
    EXPECT_EQ(StartingFolder(unusable), pictures) << unusable;
}

TEST(SelectedFiles, RefusesARepeatOnlyWhileThePathIsThere) {
  SelectedFiles files;
  EXPECT_TRUE(files.Add("/p/a.jpg", false));
  EXPECT_FALSE(files.Add("/p/a.jpg", false));
  EXPECT_TRUE(files.Add("/p/A.jpg", false)) << "paths compare case included";
  // Passing true lets a repeat in, so the list now holds a.jpg, A.jpg and a.jpg.
  EXPECT_TRUE(files.Add("/p/a.jpg", true));
  files.Remove(0);
  EXPECT_TRUE(files.Contains("/p/a.jpg")) << "one copy is left";
  // The first removal moved the others down, so index 1 is now the second copy of a.jpg and A.jpg
  // stays.
  files.Remove(1);
  EXPECT_FALSE(files.Contains("/p/a.jpg"));
  EXPECT_TRUE(files.Add("/p/a.jpg", false));
}
