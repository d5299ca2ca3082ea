#pragma once

#include <filesystem>
#include <vector>

// The per-user directories that stand in for the Windows directory.
//
//   SettingsDirectory()  $XDG_CONFIG_HOME/lumavist (default ~/.config/lumavist): lumavist.ini and
//                        the single-instance lock beside it.
//   DataDirectory()      $XDG_DATA_HOME/lumavist (default ~/.local/share/lumavist): the installed
//                        screen saver, the help file, the wallpaper file, the system settings file.
//
// When LUMAVIST_HOME is set and not empty, both are that one directory (tests, the demo).
// The environment is read on every call, so a test may change it between calls. Neither call
// creates anything; use EnsureDirectory before writing into one.
std::filesystem::path SettingsDirectory();
std::filesystem::path DataDirectory();

// The directories that stand in for the system directory, where a system-wide installation puts
// the program's files: lumavist under each directory of $XDG_DATA_DIRS (default /usr/local/share
// and /usr/share), in that order.
std::vector<std::filesystem::path> SystemDirectories();

// $XDG_DATA_HOME (default ~/.local/share), where the desktop looks for the user's own
// applications and screen-saver themes. LUMAVIST_HOME does not change it.
std::filesystem::path DataHomeDirectory();

// $HOME, or the account's home directory when it is not set.
std::filesystem::path HomeDirectory();

// Creates the directory and its missing parents; true when it exists afterwards.
bool EnsureDirectory(const std::filesystem::path& directory);
