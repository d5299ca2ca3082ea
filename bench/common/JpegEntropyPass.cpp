/*
 * Walks a JPEG's compressed data through to its last row, skipping output_height - 1 rows and
 * decoding one, so that almost no work but entropy decoding is left.
 */
#include "bench/common/JpegEntropyPass.h"

#include <jpeglib.h>

#include <vector>

#include "decode/JpegFileSource.h"
#include "platform/system/FileStream.h"

bool PassOverJpegEntropyData(const std::string& path) {
  const FileStream file = OpenEntryStream(path);
  if (!file) return false;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  UseJpegFileSource(info, file.get());
  jpeg_read_header(&info, TRUE);
  // These fields are set between the two calls because jpeg_read_header fills in defaults and
  // jpeg_start_decompress acts on them.
  info.out_color_space = JCS_EXT_BGR;
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  jpeg_start_decompress(&info);
  // A pass to the very end is not made at all: to the last row, which is decoded.
  jpeg_skip_scanlines(&info, info.output_height - 1);
  std::vector<JSAMPLE> row(std::size_t(info.output_width) * std::size_t(info.output_components));
  JSAMPROW rows[1] = {row.data()};
  jpeg_read_scanlines(&info, rows, 1);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
