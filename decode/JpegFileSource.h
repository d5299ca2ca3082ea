#pragma once

#include <cstdio>

#include <jpeglib.h>

// Sets `info` to read its file through a buffer of the library's memory large enough that the
// entropy decoder's fast path, which wants several kilobytes ahead of every unit it decodes, runs
// for almost all of the file: the library's own stdio source reads 4 KB at a time, and leaves
// that path for most of every buffer. `file` outlives the decompression.
void UseJpegFileSource(jpeg_decompress_struct& info, std::FILE* file);
