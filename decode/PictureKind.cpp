/*
 * Sorts a path by its ending through a linear search of kEntryEndings, where the first matching
 * row wins. A path that matches no row still gets a kind, Sound.
 */
#include "decode/PictureKind.h"

#include <cctype>

bool EndsWithIgnoringCase(std::string_view path, std::string_view ending) {
  // Keeps the unsigned subtraction below from wrapping.
  if (path.size() < ending.size()) return false;
  const std::string_view tail = path.substr(path.size() - ending.size());
  // Only the path's letters are lowered, so an `ending` with capitals would never match.
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
  return true;
}

const EntryEnding* FindEntryEnding(std::string_view path) {
  for (const EntryEnding& row : kEntryEndings)
    if (EndsWithIgnoringCase(path, row.ending)) return &row;
  return nullptr;
}

PictureKind PictureKindOf(std::string_view path) {
  const EntryEnding* row = FindEntryEnding(path);
  return row ? row->kind : PictureKind::Sound;
}
