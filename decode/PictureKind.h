#pragma once

#include <array>
#include <string_view>

enum class PictureKind { Bitmap, Gif, Jpeg, Png, Webp, Heif, Tiff, Jxl, Sound };

// Every ending a library entry may have, with the reader it goes to: the one table that both the
// loading of an entry and the library editor's file list read, so the editor offers exactly what
// a show can open. Endings are lower case here and compare without regard to case (cameras write
// .JPG). A new picture reader or sound format adds its endings here.
struct EntryEnding {
  std::string_view ending;
  PictureKind kind;
};

// AVIF is the HEIF container around AV1 pictures; one library reads HEIC and AVIF.
inline constexpr std::array kEntryEndings{
    EntryEnding{".bmp", PictureKind::Bitmap}, EntryEnding{".gif", PictureKind::Gif},
    EntryEnding{".jpg", PictureKind::Jpeg},   EntryEnding{".jpeg", PictureKind::Jpeg},
    EntryEnding{".jpe", PictureKind::Jpeg},   EntryEnding{".png", PictureKind::Png},
    EntryEnding{".webp", PictureKind::Webp},  EntryEnding{".heic", PictureKind::Heif},
    EntryEnding{".heif", PictureKind::Heif},  EntryEnding{".avif", PictureKind::Heif},
    EntryEnding{".tif", PictureKind::Tiff},   EntryEnding{".tiff", PictureKind::Tiff},
    EntryEnding{".jxl", PictureKind::Jxl},    EntryEnding{".wav", PictureKind::Sound},
    EntryEnding{".mid", PictureKind::Sound},  EntryEnding{".ogg", PictureKind::Sound},
    EntryEnding{".mp3", PictureKind::Sound},  EntryEnding{".flac", PictureKind::Sound},
    EntryEnding{".opus", PictureKind::Sound},
};

// The table's row for the path's ending, or null when the path has none of them.
const EntryEnding* FindEntryEnding(std::string_view path);

// The reader a library entry goes to; an ending the table lacks is a sound or music file,
// since every other name goes to the sound player.
PictureKind PictureKindOf(std::string_view path);

// Whether the library editor offers the file: its ending is one of the table's.
inline bool IsLibraryEntryName(std::string_view name) { return FindEntryEnding(name) != nullptr; }

// Whether the path ends in `ending` (lower case), case ignored.
bool EndsWithIgnoringCase(std::string_view path, std::string_view ending);
