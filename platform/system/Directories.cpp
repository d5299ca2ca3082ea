/*
 * Works out the user's and the system's directories from environment variables, with fixed
 * defaults behind them. For settings and data, LUMAVIST_HOME is tried first, then the XDG
 * variable, then a folder under HomeDirectory.
 */
#include "platform/system/Directories.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

constexpr const char* kProgramFolder = "lumavist";

// An unset or empty variable counts as absent; so does a relative path, which the
// base-directory convention says to ignore.
const char* absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return nullptr;
  return value;
}

}  // namespace

std::filesystem::path HomeDirectory() {
  if (const char* home = absoluteEnv("HOME")) return home;
  // Reached for a relative HOME as well as an unset one; /tmp is the last resort when the account
  // gives no directory.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/tmp";
}

namespace {

std::filesystem::path userDirectory(const char* xdgVariable, const char* fallbackUnderHome) {
  // Taken as it stands: a relative path is accepted, and no program folder is appended.
  if (const char* home = std::getenv("LUMAVIST_HOME"); home != nullptr && home[0] != '\0') return home;
  if (const char* base = absoluteEnv(xdgVariable)) return std::filesystem::path(base) / kProgramFolder;
  return HomeDirectory() / fallbackUnderHome / kProgramFolder;
}

}  // namespace

std::vector<std::filesystem::path> SystemDirectories() {
  const char* listed = std::getenv("XDG_DATA_DIRS");
  const std::string dirs = listed && *listed ? listed : "/usr/local/share:/usr/share";
  std::vector<std::filesystem::path> found;
  // "/a::b:/c" yields /a/lumavist and /c/lumavist, since the empty and relative pieces are
  // dropped. After the last piece `start` is size + 1, which ends the loop.
  for (size_t start = 0; start <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') found.push_back(std::filesystem::path(dir) / kProgramFolder);
    start = end + 1;
  }
  return found;
}

std::filesystem::path DataHomeDirectory() {
  if (const char* base = absoluteEnv("XDG_DATA_HOME")) return base;
  return HomeDirectory() / ".local/share";
}

std::filesystem::path SettingsDirectory() { return userDirectory("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DataDirectory() { return userDirectory("XDG_DATA_HOME", ".local/share"); }

bool EnsureDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // This test alone decides, replacing any earlier error: a directory that already exists
  // succeeds, while a plain file of that name gives false.
  return std::filesystem::is_directory(directory, error);
}
