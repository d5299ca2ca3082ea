/*
 * Reads a stream to its end into a heap buffer that doubles as it fills, without asking for the
 * file's size first. The buffer may be larger than the contents, so only size tells how many bytes
 * count.
 */
#include "decode/FileContents.h"

#include <algorithm>
#include <cstdlib>

#include "decode/PackedDib.h"
#include "platform/system/FileStream.h"

std::optional<FileContents> ReadFileContents(const std::string& name) {
  const FileStream file = OpenEntryStream(name);
  if (!file) return std::nullopt;
  constexpr auto limit = static_cast<std::size_t>(PackedDib::MaxSize);
  FileContents contents;
  std::size_t capacity = 0;
  for (;;) {
    if (contents.size == capacity) {
      if (capacity == limit) return std::nullopt;
      // Capacity goes 64 KB, 128 KB, 256 KB and so on, with the last step cut to the limit.
      capacity = capacity ? std::min(capacity * 2, limit) : 64 * 1024;
      void* grown = std::realloc(contents.bytes.get(), capacity);
      // A failed realloc leaves the old block alone, and contents still owns and frees it.
      if (!grown) return std::nullopt;
      (void)contents.bytes.release();  // realloc has moved or kept the bytes: `grown` owns them now
      contents.bytes.reset(static_cast<uint8_t*>(grown));
    }
    contents.size += std::fread(contents.bytes.get() + contents.size, 1, capacity - contents.size, file.get());
    if (std::ferror(file.get())) return std::nullopt;
    if (std::feof(file.get())) return contents;
  }
}
