#include "decode/JpegFileSource.h"

#include <jerror.h>

namespace {

// The entropy decoder's fast path wants 512 bytes for every block of a unit (at most ten), so a
// buffer leaves it only in its last 5 KB.
constexpr std::size_t BufferBytes = std::size_t{64} << 10;

struct FileSource {
  jpeg_source_mgr manager;
  std::FILE* file;
  JOCTET* buffer;
  bool started;
};

FileSource& sourceOf(j_decompress_ptr info) { return *reinterpret_cast<FileSource*>(info->src); }

void startReading(j_decompress_ptr info) { sourceOf(info).started = false; }

boolean fillBuffer(j_decompress_ptr info) {
  FileSource& source = sourceOf(info);
  std::size_t read = std::fread(source.buffer, 1, BufferBytes, source.file);
  if (read == 0) {
    if (!source.started) ERREXIT(info, JERR_INPUT_EMPTY);
    // A cut file ends as if its end marker came here, so its rows so far are shown.
    WARNMS(info, JWRN_JPEG_EOF);
    source.buffer[0] = 0xFF;
    source.buffer[1] = JPEG_EOI;
    read = 2;
  }
  source.manager.next_input_byte = source.buffer;
  source.manager.bytes_in_buffer = read;
  source.started = true;
  return TRUE;
}

void skipBytes(j_decompress_ptr info, long count) {
  jpeg_source_mgr& manager = sourceOf(info).manager;
  if (count <= 0) return;
  while (count > static_cast<long>(manager.bytes_in_buffer)) {
    count -= static_cast<long>(manager.bytes_in_buffer);
    fillBuffer(info);
  }
  manager.next_input_byte += count;
  manager.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void endReading(j_decompress_ptr) {}

}  // namespace

void UseJpegFileSource(jpeg_decompress_struct& info, std::FILE* file) {
  const j_common_ptr common = reinterpret_cast<j_common_ptr>(&info);
  auto* source = static_cast<FileSource*>(info.mem->alloc_small(common, JPOOL_PERMANENT, sizeof(FileSource)));
  auto* buffer = static_cast<JOCTET*>(info.mem->alloc_large(common, JPOOL_PERMANENT, BufferBytes));
  *source = FileSource{.manager = {.next_input_byte = nullptr,
                                   .bytes_in_buffer = 0,
                                   .init_source = startReading,
                                   .fill_input_buffer = fillBuffer,
                                   .skip_input_data = skipBytes,
                                   .resync_to_restart = jpeg_resync_to_restart,
                                   .term_source = endReading},
                       .file = file,
                       .buffer = buffer,
                       .started = false};
  info.src = &source->manager;
}
