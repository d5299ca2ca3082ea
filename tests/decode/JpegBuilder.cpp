/*
 * Turns a picture computed by a callback into JPEG bytes in memory, filling one reused row buffer
 * at a time, top row first, and handing it to libjpeg.
 */
#include "JpegBuilder.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

Bytes CompressJpeg(int width, int height, bool grey, const std::function<Rgb(int x, int y)>& pixel, int quality,
                   bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler exits the process on a fatal error, such as a zero width or height.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; quality and progression
  // then adjust them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  Bytes row(std::size_t(width) * std::size_t(info.input_components));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixel(x, y);
      if (grey) {
        row[std::size_t(x)] = c.r;
      } else {
        // Samples are interleaved: x = 2 fills bytes 6 to 8.
        row[3 * std::size_t(x)] = c.r;
        row[3 * std::size_t(x) + 1] = c.g;
        row[3 * std::size_t(x) + 2] = c.b;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The pointer and size are final only after jpeg_finish_compress; the library leaves freeing the
  // buffer to the caller, hence the copy first.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}
