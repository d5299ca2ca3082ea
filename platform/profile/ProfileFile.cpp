/*
 * Connects ProfileDocument to the disk. Loading reads and parses without a lock; editing takes the
 * lock first, then reads, runs the callback and replaces the file only if the document changed.
 * Both apply the same size limit.
 */
#include "platform/profile/ProfileFile.h"

#include <string>

#include "platform/system/Directories.h"
#include "platform/system/FileLock.h"
#include "platform/system/WholeFile.h"

namespace {

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
  // Appends to the whole file name instead of replacing its extension: "a.ini" becomes
  // "a.ini.lock".
  return path.parent_path() / (path.filename().string() + suffix);
}

}  // namespace

std::optional<ProfileDocument> LoadProfileDocument(const std::filesystem::path& path) {
  std::string text;
  switch (ReadWholeFile(path, text, kMaxProfileFileSize)) {
    case WholeFileRead::Read: return ProfileDocument::Parse(text);
    case WholeFileRead::Missing: return ProfileDocument();
    case WholeFileRead::Failed: break;
  }
  return std::nullopt;
}

bool EditProfileDocument(const std::filesystem::path& path, const std::function<bool(ProfileDocument&)>& edit) {
  const std::filesystem::path target = ReplacementTarget(path);
  // The lock file lies in the same directory, which must therefore exist before the lock is taken.
  if (target.has_parent_path() && !EnsureDirectory(target.parent_path())) return false;
  const FileLock lock(withSuffix(target, ".lock"), FileLock::Wait::UntilFree);
  if (!lock.held()) return false;

  std::string text;
  const WholeFileRead outcome = ReadWholeFile(target, text, kMaxProfileFileSize);
  // Going on with an empty document here would replace an existing file's contents with nothing
  // but this edit.
  if (outcome == WholeFileRead::Failed) return false;
  ProfileDocument document = outcome == WholeFileRead::Read ? ProfileDocument::Parse(text) : ProfileDocument();
  if (!edit(document)) return false;
  if (!document.Changed()) return true;
  // A file the reader would refuse would lock the program out of its own settings.
  const std::string replacement = document.Text();
  return replacement.size() <= kMaxProfileFileSize && ReplaceWholeFile(target, replacement);
}
