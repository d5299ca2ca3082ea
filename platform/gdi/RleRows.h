#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/DibFormat.h"

// A pixel that a run-length encoded picture leaves undefined (skipped by a delta or an early
// end of line or picture): drawing leaves the target pixel as it was.
constexpr uint32_t RleHole = 0xFF000000;

// One source column that the drawing samples, and where its colour goes in the output row.
struct SampledColumn {
  int64_t column;
  std::size_t slot;
};

// Decodes the rows of an RLE8 or RLE4 picture in memory order (bottom row first), giving only
// the sampled columns. Every read stays inside the pixel bytes; a code that runs past them ends
// the picture, so a cut file draws what it holds.
class RleRows {
 public:
  // `columns` sorted by column.
  RleRows(const DibFormat& format, std::span<const SampledColumn> columns);

  // Writes memory row `row` into out[slot] for every sampled column, RleHole where the picture
  // does not define the pixel. Rows must be asked for in increasing order.
  void decode(int64_t row, uint32_t* out);

 private:
  bool take(uint8_t& byte);
  // Pixels [x_, x_ + count) of the current row; pixel i has colour `color(i)`.
  template <typename Color>
  void emit(int64_t count, uint32_t* out, Color color);

  const DibFormat& format_;
  std::span<const SampledColumn> columns_;
  std::size_t position_ = 0;
  int64_t y_ = 0;
  int64_t x_ = 0;
  std::size_t next_ = 0;  // first sampled column not yet passed in the current row
  bool ended_ = false;
};
