#pragma once

#include <cstdint>
#include <vector>

#include "support/Bytes.h"

// The GIF writing of the tests, the fuzz seeds and the demo maker.

// LZW code stream of `pixels` at `minimumSize` bits, packed into data sub-blocks and
// closed by the block terminator. A clear code starts the stream unless told otherwise;
// the table is cleared whenever it fills.
Bytes LzwStream(const Bytes& pixels, int minimumSize, bool leadingClear = true, bool endCode = true);

// Rows of a top-first picture in the order of the four interlace passes.
Bytes InterlacedOrder(const Bytes& pixels, int width, int height);

// Packs raw codes of the given widths, least significant bit first, into sub-blocks.
Bytes PackCodes(int minimumSize, const std::vector<std::pair<int, int>>& codesAndWidths);

struct GifSpec {
  int width = 4;
  int height = 2;
  Bytes pixels;             // top row first, in display order
  int screenPacked = 0x80;  // 0x80 | size bits: a global table of 2 << size entries
  Bytes globalTable;        // red, green, blue triples; padded with grey levels
  int imagePacked = 0;      // 0x40 interlaced, 0x80 | size bits: a local table
  Bytes localTable;
  int minimumSize = 2;
  Bytes beforeImage;  // extensions and anything else between the tables and the image
  Bytes afterImage = {0x3B};
};

// A whole file; interlaced images have their rows reordered into pass order.
Bytes BuildGif(const GifSpec& spec);
