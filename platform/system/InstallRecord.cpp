/*
 * Keeps an ordered list of changes that makeFolder and noteFile append to and takeBack undoes from
 * its end. Text and Parse turn that list into tab-separated lines and back in the same order. The
 * order matters: a file noted after its folder is deleted before the folder is tried, since rmdir
 * takes only an empty one.
 */
#include "platform/system/InstallRecord.h"

#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/system/WholeFile.h"

namespace {

constexpr const char* kFolder = "folder";
constexpr const char* kFile = "file";
// Far beyond any file a record notes with its text.
constexpr std::uintmax_t kMaxKeptFileSize = 4u << 20;

std::string digestOf(const std::string& text) {
  const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// Keeps a path within one field of one line: a raw tab would split the field and a raw line break
// the record.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : std::string(1, c);
  return out;
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    // Any other escaped character yields itself, which is how a doubled backslash becomes one.
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

// Keeps empty fields, so the result has at least one element, even for an empty line.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

bool InstallRecord::makeFolder(const std::filesystem::path& folder) {
  // Climbs from the folder to the first path that exists, then creates the missing ones from the
  // top down. The climb uses symlink_status, so a dangling link counts as existing.
  std::error_code error;
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path above = folder;
       !above.empty() && !std::filesystem::exists(std::filesystem::symlink_status(above, error));
       above = above.parent_path()) {
    missing.push_back(above);
    // The root is its own parent; without this the climb would not end.
    if (above == above.parent_path()) break;
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (!std::filesystem::create_directory(*made, error)) return false;
    // Noted only once created, so after a failure further down the folders already made can still
    // be taken back.
    changes_.push_back({true, *made, {}});
  }
  return std::filesystem::is_directory(folder, error);
}

void InstallRecord::noteFile(const std::filesystem::path& file) { changes_.push_back({false, file, {}}); }

void InstallRecord::noteFile(const std::filesystem::path& file, const std::string& text) {
  changes_.push_back({false, file, digestOf(text)});
}

std::optional<std::filesystem::path> InstallRecord::takeBack() const {
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    if (change->folder) {
      // Only an empty folder goes: whatever someone put there since stays, and so does the folder.
      ::rmdir(change->path.c_str());
      continue;
    }
    // A file noted with its text goes only if it can be read within the size limit and its digest
    // still matches.
    if (!change->digest.empty()) {
      std::string text;
      if (ReadWholeFile(change->path, text, kMaxKeptFileSize) != WholeFileRead::Read ||
          digestOf(text) != change->digest)
        continue;
    }
    if (::unlink(change->path.c_str()) != 0 && errno != ENOENT) return change->path;
  }
  return std::nullopt;
}

std::string InstallRecord::Text() const {
  std::string text = "# What installing the screen saver made, for removing it to take away\n";
  for (const Change& change : changes_) {
    text += std::string(change.folder ? kFolder : kFile) + "\t" + escaped(change.path.string());
    if (!change.digest.empty()) text += "\t" + change.digest;
    text += "\n";
  }
  return text;
}

InstallRecord InstallRecord::Parse(const std::string& text) {
  InstallRecord record;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::vector<std::string> fields = fieldsOf(text.substr(start, end - start));
    start = end + 1;
    // Drops the heading that Text writes, which has no tab and so only one field.
    if (fields.size() < 2 || fields[1].empty()) continue;
    if (fields[0] == kFolder && fields.size() == 2)
      record.changes_.push_back({true, unescaped(fields[1]), {}});
    else if (fields[0] == kFile && fields.size() <= 3)
      record.changes_.push_back({false, unescaped(fields[1]), fields.size() == 3 ? fields[2] : std::string()});
  }
  return record;
}
