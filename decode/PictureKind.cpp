#include "decode/PictureKind.h"

#include <cctype>

namespace {

bool endsWithIgnoringCase(std::string_view path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  const std::string_view tail = path.substr(path.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
  return true;
}

}  // namespace

PictureKind PictureKindOf(std::string_view path) {
  if (endsWithIgnoringCase(path, ".bmp")) return PictureKind::Bitmap;
  if (endsWithIgnoringCase(path, ".gif")) return PictureKind::Gif;
  if (endsWithIgnoringCase(path, ".jpg")) return PictureKind::Jpeg;
  return PictureKind::Sound;
}
