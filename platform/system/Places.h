#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The places a user starts from when picking files, the counterparts of drive letters.
struct Place {
  std::string label;  // short and unique among the places
  std::string path;   // absolute
};

// In this order: the home directory (label "Home"), the pictures directory (its own name) when
// the user has one apart from home, the root "/" (label "/"), then every mounted removable or
// data volume (the name of its mount point). A place whose label is taken is labelled with its
// whole path.
std::vector<Place> StartingPlaces();

// The user's pictures directory: XDG_PICTURES_DIR of user-dirs.dirs in the configuration
// directory, or ~/Pictures; none when it does not exist or is the home directory itself.
std::optional<std::filesystem::path> PicturesDirectory();

// The mount points of the removable and data volumes in a mount table written as
// /proc/self/mountinfo writes it: whole file systems on block devices, and network shares,
// except the system's own (/boot, /usr, /var …), bind mounts of parts of a file system, and
// the mount points at or above `home` (the root, /home), which the other places reach.
std::vector<std::string> DataVolumeMountPoints(std::string_view mountInfo, const std::filesystem::path& home);
