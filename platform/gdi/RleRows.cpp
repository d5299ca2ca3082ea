/*
 * Expands run-length-encoded DIB rows, storing only the sampled columns. Stream position and pixel
 * cursor persist between decode calls, so rows must be asked for in ascending order; a row the
 * cursor has already passed comes out as holes.
 */
#include "platform/gdi/RleRows.h"

#include <algorithm>

RleRows::RleRows(const DibFormat& format, std::span<const SampledColumn> columns)
    : format_(format), columns_(columns) {}

bool RleRows::take(uint8_t& byte) {
  if (position_ >= format_.bits.size()) {
    ended_ = true;
    return false;
  }
  byte = format_.bits[position_++];
  return true;
}

template <typename Color>
void RleRows::emit(int64_t count, uint32_t* out, Color color) {
  // The sampled columns must be sorted ascending, since next_ only moves forward within a row.
  if (out) {
    while (next_ < columns_.size() && columns_[next_].column < x_) ++next_;
    for (std::size_t k = next_; k < columns_.size() && columns_[k].column < x_ + count; ++k)
      out[columns_[k].slot] = color(columns_[k].column - x_);
  }
  x_ += count;
}

void RleRows::decode(int64_t row, uint32_t* out) {
  // Pixels that no run reaches keep RleHole.
  for (const SampledColumn& c : columns_) out[c.slot] = RleHole;
  next_ = 0;
  const bool four = format_.compression == DIB_BI_RLE4;
  const auto& colors = format_.colors;
  // Commands are read while the cursor is on or before the wanted row; pixels count only on it.
  while (!ended_ && y_ <= row) {
    uint32_t* target = y_ == row ? out : nullptr;
    uint8_t count, code;
    if (!take(count) || !take(code)) break;
    if (count > 0) {
      const uint32_t first = colors[four ? code >> 4 : code], second = colors[four ? code & 15 : code];
      // A 4-bit run of 3 with code 0x12 gives colours 1, 2, 1.
      emit(count, target, [&](int64_t i) { return i % 2 ? second : first; });
    } else if (code == 0) {
      ++y_;
      x_ = 0;
      next_ = 0;
    } else if (code == 1) {
      ended_ = true;
    } else if (code == 2) {
      uint8_t dx, dy;
      if (!take(dx) || !take(dy)) break;
      x_ += dx;
      if (dy) {
        // A jump down keeps x_, but the column search restarts.
        y_ += dy;
        next_ = 0;
      }
    } else {
      // An absolute run of `code` pixels, padded to a 16-bit boundary.
      const std::size_t bytes = four ? (code + 1u) / 2 : code;
      // A run cut short by the end of the data is dropped whole.
      if (format_.bits.size() - position_ < bytes) {
        ended_ = true;
        break;
      }
      const uint8_t* data = format_.bits.data() + position_;
      emit(code, target,
           [&](int64_t i) { return four ? colors[i % 2 ? data[i / 2] & 15 : data[i / 2] >> 4] : colors[data[i]]; });
      // Five 4-bit pixels take 3 bytes and 1 of padding.
      position_ += bytes + (bytes & 1);
    }
  }
}
