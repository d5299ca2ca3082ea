#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/system/Directories.h"

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(Directories, FollowTheBaseDirectoryVariablesWithHomeFallbacks) {
  ScopedEnv noOverride("LUMAVIST_HOME", nullptr);
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv data("XDG_DATA_HOME", "/dat");
    EXPECT_EQ(SettingsDirectory(), "/cfg/lumavist");
    EXPECT_EQ(DataDirectory(), "/dat/lumavist");
  }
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
  const auto base = std::filesystem::temp_directory_path() / ("lumavist-dirs-" + std::to_string(getpid()));
  const auto nested = base / "a" / "b";
  EXPECT_TRUE(EnsureDirectory(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested));
  const auto file = base / "plain";
  { FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  EXPECT_FALSE(EnsureDirectory(file / "below"));
  std::filesystem::remove_all(base);
}
