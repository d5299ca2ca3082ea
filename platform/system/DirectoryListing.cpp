/*
 * Sorts the visible entries of a directory into subdirectories and regular files. ReadDirectory
 * walks the entries and typeOf classifies each, asking for a full status only when the entry
 * itself does not settle the type.
 */
#include "platform/system/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "platform/system/FileTest.h"

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

enum class EntryType { Directory, File, Other };

EntryType typeOf(int directoryFd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return EntryType::Directory;
  if (entry.d_type == DT_REG) return EntryType::File;
  // Some file systems report DT_UNKNOWN, so those entries need the status call just as links do.
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryType::Other;
  struct stat status {};
  // The name is resolved against the open directory, and flag 0 follows links; a dangling link
  // fails here and is left out.
  if (::fstatat(directoryFd, entry.d_name, &status, 0) != 0) return EntryType::Other;
  if (S_ISDIR(status.st_mode)) return EntryType::Directory;
  return S_ISREG(status.st_mode) ? EntryType::File : EntryType::Other;
}

}  // namespace

DirectoryContents ReadDirectory(const std::string& directory) {
  DirectoryContents contents;
  if (!CanNameAFile(directory)) return contents;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return contents;
  // The descriptor still belongs to the stream, so closedir closes it and nothing else may.
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    if (entry->d_name[0] == '.') continue;
    switch (typeOf(fd, *entry)) {
      case EntryType::Directory: contents.subdirectories.emplace_back(entry->d_name); break;
      case EntryType::File: contents.files.emplace_back(entry->d_name); break;
      case EntryType::Other: break;
    }
  }
  return contents;
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return CanNameAFile(path) && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
