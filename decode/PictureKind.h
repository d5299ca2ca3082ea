#pragma once

#include <string_view>

enum class PictureKind { Bitmap, Gif, Jpeg, Sound };

// The reader a library entry goes to, told by the last four characters of its path, case
// ignored (cameras write .JPG); anything else is a sound or music file.
PictureKind PictureKindOf(std::string_view path);
