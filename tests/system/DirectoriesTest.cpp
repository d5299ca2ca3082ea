/*
 * Checks which directories follow from the environment variables, and that missing ones can be
 * made. Each ScopedEnv restores its variable at the end of its block, so neither the cases within
 * a test nor the tests affect one another.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/system/Directories.h"
#include "support/TempDirectory.h"

TEST(Directories, FollowTheBaseDirectoryVariablesWithHomeFallbacks) {
  // Cleared because this variable, when set, takes the place of the ones tested here.
  ScopedEnv noOverride("LUMAVIST_HOME", nullptr);
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv data("XDG_DATA_HOME", "/dat");
    EXPECT_EQ(SettingsDirectory(), "/cfg/lumavist");
    EXPECT_EQ(DataDirectory(), "/dat/lumavist");
  }
  // Unset, empty and relative values are all treated as no value and lead to the fallback under
  // HOME.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv config("XDG_CONFIG_HOME", unusable);
    ScopedEnv data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(SettingsDirectory(), "/home/ann/.config/lumavist");
    EXPECT_EQ(DataDirectory(), "/home/ann/.local/share/lumavist");
  }
}

TEST(Directories, LumavistHomePutsEverythingInOneDirectory) {
  ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
  ScopedEnv data("XDG_DATA_HOME", "/dat");
  ScopedEnv home("LUMAVIST_HOME", "/tmp/one");
  EXPECT_EQ(SettingsDirectory(), "/tmp/one");
  EXPECT_EQ(DataDirectory(), "/tmp/one");
}

TEST(Directories, EnsureDirectoryCreatesMissingParents) {
  const TempDirectory base;
  const auto nested = base.path() / "a" / "b";
  EXPECT_TRUE(EnsureDirectory(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // A directory that already exists is a success too.
  EXPECT_TRUE(EnsureDirectory(nested));
  const auto file = base.path() / "plain";
  // A plain file in the parent's place makes creation fail even for root, whom permissions would
  // not stop.
  std::fclose(std::fopen(file.c_str(), "w"));
  EXPECT_FALSE(EnsureDirectory(file / "below"));
}

TEST(Directories, TheSystemDirectoriesFollowTheDataSearchPath) {
  {
    ScopedEnv dirs("XDG_DATA_DIRS", nullptr);
    EXPECT_EQ(SystemDirectories(),
              (std::vector<std::filesystem::path>{"/usr/local/share/lumavist", "/usr/share/lumavist"}));
  }
  // The empty and the relative entry are dropped, the others keep their order, and the trailing
  // slash makes no difference.
  ScopedEnv dirs("XDG_DATA_DIRS", "/opt/a::relative:/opt/b/");
  EXPECT_EQ(SystemDirectories(), (std::vector<std::filesystem::path>{"/opt/a/lumavist", "/opt/b/lumavist"}));
}
