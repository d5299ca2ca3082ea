#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A fresh directory under the system's temporary directory (or `parent`), removed with
// everything in it.
class TempDirectory {
 public:
  explicit TempDirectory(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets (or, with nullptr, clears) an environment variable and restores the old value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A private LUMAVIST_HOME for one test: settings and data files land in a fresh directory.
class TempHome {
 public:
  explicit TempHome(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : directory_(parent), env_("LUMAVIST_HOME", directory_.path().c_str()) {}
  const std::filesystem::path& path() const { return directory_.path(); }

 private:
  TempDirectory directory_;
  ScopedEnv env_;
};
