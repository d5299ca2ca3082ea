#pragma once

#include <cstdint>
#include <vector>

#include "decode/DecodeResult.h"
#include "decode/ExifOrientation.h"
#include "decode/PackedDib.h"
#include "decode/ShownSize.h"
#include "platform/system/HeapBytes.h"

// A picture made smaller while its rows are decoded, so that no more than the smaller picture
// is ever held: each source pixel, its colour composited over black by its alpha, falls in the
// pixel its position scales down to (column x in column x × width / source width, rows alike),
// and each pixel is the mean of the source pixels that fall in it (an area-averaging box
// filter), those never given counting as black. At the source's own size each pixel is the
// source's. The result is a 24-bit information-header DIB, bottom-up, blue-green-red.
class BoxReduction {
 public:
  // From `source` to `reduced`, at most the source's size a side; a side below 1/4096 of the
  // source's is widened to that, so that no pixel's sums overflow. Rows come top-down, each
  // once, unless `anyOrder` (the passes of an interlaced picture): the sums of every row are
  // then held, not one row's.
  BoxReduction(ShownSize source, ShownSize reduced, bool anyOrder);

  // The size of the result.
  ShownSize size() const { return reduced_; }
  // The bits a pixel of that size holds while rows come: the DIB's, and the sums' in any order.
  int depth() const;

  // Takes the memory: NoMemory or NoLock when it cannot be had.
  StepFault begin();
  bool begun() const { return bits_ != nullptr; }
  // `count` pixels of source row `y` from `samples` (red, green, blue and, with `alpha`, alpha
  // bytes), the first at column `x` and each `step` columns right of the one before.
  void addRow(int y, const uint8_t* samples, bool alpha, int x, int step, int count);
  // A whole source row.
  void addRow(int y, const uint8_t* samples, bool alpha) { addRow(y, samples, alpha, 0, 1, source_.width); }
  // The DIB, with every row written; empty before begin().
  PackedDib finish();

 private:
  bool identity() const { return reduced_ == source_; }
  uint32_t* sumsOf(int row);
  void writeRow(int row);

  ShownSize source_;
  ShownSize reduced_;
  bool anyOrder_;
  std::vector<int> columnOf_;        // the pixel column of each source column
  std::vector<uint32_t> columnsIn_;  // the source columns in each pixel column
  std::vector<uint32_t> rowsIn_;     // the source rows in each pixel row
  HeapBytes sums_;                   // blue, green and red sums of a row, or of every row
  int summing_ = 0;                  // top-down: the row the sums are of
  std::size_t stride_ = 0;
  PackedDib dib_;
  uint8_t* bits_ = nullptr;  // the DIB's bottom row
};

// The result of `reader`, whose decoding into `reduction` ended with `fault`: its DIB, turned
// upright from `orientation` (see OrientDib).
DecodeResult FinishReducedLoad(PictureKind reader, StepFault fault, BoxReduction& reduction,
                               Orientation orientation = Upright);
