/*
 * Builds the list of starting places from the home directory, the user-dirs.dirs file and the
 * kernel's mount table. StartingPlaces reads the table and hands its text to
 * DataVolumeMountPoints, which filters it line by line without touching the disk; only afterwards
 * are the mount points checked to be directories. Places are added in order of importance, because
 * an earlier one keeps its short label and a later one with the same path is dropped.
 */
#include "platform/system/Places.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "platform/system/Directories.h"
#include "platform/system/DirectoryListing.h"

namespace {

// mountinfo writes a space, tab, newline and backslash in a path as \040, \011, \012, \134.
std::string unescapeMountPath(std::string_view field) {
  std::string path;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Needs three octal digits after the backslash; anything else is copied as it is. For \040 the
    // sum is 0 * 64 + 4 * 8 + 0 = 32, a space.
    if (field[i] == '\\' && i + 3 < field.size() &&
        std::all_of(field.begin() + i + 1, field.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; })) {
      path += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      path += field[i];
    }
  }
  return path;
}

// Runs of spaces give no empty fields. The views point into the line's own storage, which must
// outlive them.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

// The character after the prefix must be a slash, so /usr/local is under /usr but /usr2 is not.
bool isUnder(const std::filesystem::path& path, std::string_view top) {
  const std::string text = path.string();
  return text == top || (text.size() > top.size() && text.compare(0, top.size(), top) == 0 && text[top.size()] == '/');
}

bool isSystemMountPoint(const std::filesystem::path& mountPoint) {
  // Tested before the list, whose /run would otherwise take in the removable volumes mounted here.
  if (isUnder(mountPoint, "/run/media")) return false;
  constexpr std::array<std::string_view, 12> system = {"/boot", "/efi", "/snap", "/proc", "/sys", "/dev",
                                                       "/run",  "/var", "/usr",  "/tmp",  "/etc", "/opt"};
  return std::any_of(system.begin(), system.end(), [&](std::string_view top) { return isUnder(mountPoint, top); });
}

// Network shares are known by type, as their source is no device path. Other file systems need a
// source under /dev/, which leaves out proc or tmpfs; squashfs images are excluded although they
// are mounted from loop devices.
bool isVolumeType(std::string_view type, std::string_view source) {
  constexpr std::array<std::string_view, 6> network = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};
  if (std::find(network.begin(), network.end(), type) != network.end()) return true;
  return source.substr(0, 5) == "/dev/" && type != "squashfs" && type != "devtmpfs";
}

// Whether `mountPoint` is `path` or one of the directories above it.
bool holds(const std::filesystem::path& mountPoint, const std::filesystem::path& path) {
  // The root needs its own test: isUnder looks for a slash after the prefix, and in /home/ann the
  // character after "/" is "h".
  return mountPoint == "/" || isUnder(path, mountPoint.string());
}

// A file that cannot be opened gives an empty text, which callers treat like a file with no
// matching lines.
std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path.
std::optional<std::filesystem::path> configuredPicturesDirectory(const std::filesystem::path& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as an unset one is.
  const std::filesystem::path base = config && config[0] == '/' ? std::filesystem::path(config) : home / ".config";
  std::istringstream lines(readWholeFile(base / "user-dirs.dirs"));
  for (std::string line; std::getline(lines, line);) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    // Commented-out or indented lines do not match; the first line that does decides the result.
    if (line.compare(0, key.size(), key) != 0) continue;
    const std::size_t end = line.rfind('"');
    // With no closing quote, rfind finds the opening one, the last character of the key; with an
    // empty value the closing quote sits right at key.size(). Both count as not configured.
    if (end <= key.size()) return std::nullopt;
    const std::string value = line.substr(key.size(), end - key.size());
    if (value.compare(0, 6, "$HOME/") == 0) return home / value.substr(6);
    if (value == "$HOME") return home;
    if (!value.empty() && value[0] == '/') return std::filesystem::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

// A path such as "/" has no last name and is labelled whole.
std::string lastName(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name.empty() ? path.string() : name;
}

}  // namespace

std::vector<std::string> DataVolumeMountPoints(std::string_view mountInfo, const std::filesystem::path& home) {
  std::vector<std::string> mountPoints;
  std::size_t at = 0;
  while (at < mountInfo.size()) {
    const std::size_t end = std::min(mountInfo.find('\n', at), mountInfo.size());
    const std::vector<std::string_view> fields = fieldsOf(mountInfo.substr(at, end - at));
    at = end + 1;
    // The number of optional fields before the lone "-" varies, so type and source are counted
    // from it, while root and mount point have fixed places. In "36 25 8:17 / /mnt/data rw
    // shared:1 - ext4 /dev/sdb1 rw" they are fields 3 and 4, and ext4 and /dev/sdb1 follow the
    // dash.
    const auto separator = std::find(fields.begin(), fields.end(), "-");
    if (fields.size() < 5 || separator == fields.end() || fields.end() - separator < 3) continue;
    const std::string_view root = fields[3];
    const std::filesystem::path mountPoint = unescapeMountPath(fields[4]);
    const std::string_view type = separator[1];
    const std::string_view source = separator[2];
    if (root != "/" || !isVolumeType(type, source) || isSystemMountPoint(mountPoint) || holds(mountPoint, home))
      continue;
    // A mount point appears once for each file system stacked on it, but is listed once.
    if (std::find(mountPoints.begin(), mountPoints.end(), mountPoint.string()) == mountPoints.end())
      mountPoints.push_back(mountPoint.string());
  }
  return mountPoints;
}

std::optional<std::filesystem::path> PicturesDirectory() {
  const std::filesystem::path home = HomeDirectory();
  const std::filesystem::path pictures = configuredPicturesDirectory(home).value_or(home / "Pictures");
  std::error_code error;
  // Compares the directories themselves, not their spelling, so a link to the home directory
  // counts as home too.
  if (!IsDirectory(pictures.string()) || std::filesystem::equivalent(pictures, home, error)) return std::nullopt;
  // Without its trailing slash the path has a last name, which StartingPlaces uses as the label.
  std::string normal = pictures.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::vector<Place> StartingPlaces() {
  const std::filesystem::path home = HomeDirectory();
  std::vector<Place> places;
  const auto add = [&places](std::string label, const std::filesystem::path& path) {
    const std::string whole = path.string();
    if (std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.path == whole; })) return;
    // With /mnt/a/data already labelled "data", /mnt/b/data is labelled with its whole path.
    if (std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.label == label; })) label = whole;
    places.push_back({std::move(label), whole});
  };
  add("Home", home);
  if (const auto pictures = PicturesDirectory()) add(lastName(*pictures), *pictures);
  add("/", "/");
  for (const std::string& mountPoint : DataVolumeMountPoints(readWholeFile("/proc/self/mountinfo"), home))
    if (IsDirectory(mountPoint)) add(lastName(mountPoint), mountPoint);
  return places;
}
