/*
 * Averages source pixels into a smaller DIB while a decoder hands over rows. begin() must come
 * first to take the memory; addRow() then adds each pixel to the sums of the reduced pixel it
 * falls in, and finish() writes what is still summed and gives the DIB away. For top-down rows one
 * row of sums is reused, written and cleared on moving down. When both sizes are equal, pixels go
 * straight into the DIB without sums.
 */
#include "decode/BoxReduction.h"

#include <algorithm>
#include <cstring>

#include "decode/OrientDib.h"
#include "decode/TrueColourDib.h"
#include "platform/gdi/DibStride.h"

namespace {

// The most source pixels a side of one pixel holds: 4096 × 4096 × 255 fits 32 bits.
constexpr int MaxRatio = 4096;

// The reduced side, at least a 1/MaxRatio share of the source's; a side of up to INT_MAX pixels
// (a header's claim, before any limit) is counted in 64 bits.
int widened(int reduced, int source) {
  // A side of zero or less passes through unchanged, for begin() to refuse as Unreadable.
  if (source <= 0) return source;
  // Rounds up: a source side of 10000 gives (10000 + 4095) / 4096 = 3, so a reduced side of 1
  // becomes 3.
  const auto fewest = static_cast<int>((int64_t{source} + MaxRatio - 1) / MaxRatio);
  return std::clamp(reduced, fewest, source);
}

// The pixel each of `source` positions falls in, and the positions in each of `reduced` pixels.
void mapPositions(int source, int reduced, std::vector<int>* pixelOf, std::vector<uint32_t>& positionsIn) {
  positionsIn.assign(std::size_t(std::max(reduced, 0)), 0);
  if (pixelOf) pixelOf->resize(std::size_t(std::max(source, 0)));
  for (int i = 0; i < source; ++i) {
    // Reducing 5 positions to 2 gives pixels 0, 0, 0, 1, 1, so counts of 3 and 2. As `reduced`
    // never exceeds `source`, no count is zero, and writeRow() can divide by them.
    const auto pixel = static_cast<int>(int64_t{i} * reduced / source);
    if (pixelOf) (*pixelOf)[std::size_t(i)] = pixel;
    ++positionsIn[std::size_t(pixel)];
  }
}

}  // namespace

BoxReduction::BoxReduction(ShownSize source, ShownSize reduced, bool anyOrder)
    : source_(source),
      reduced_{widened(reduced.width, source.width), widened(reduced.height, source.height)},
      anyOrder_(anyOrder) {}

int BoxReduction::depth() const { return identity() || !anyOrder_ ? 24 : 3 * 32; }

StepFault BoxReduction::begin() {
  if (reduced_.width <= 0 || reduced_.height <= 0) return DecodeFault::Unreadable;
  stride_ = DibStride(uint64_t(reduced_.width), 24);
  // The source's own size writes its pixels in place, so rows it never gives stay black;
  // a reduction writes every row at the end.
  dib_ = PackedDib::Allocate(int64_t(sizeof(BITMAPINFOHEADER) + stride_ * std::size_t(reduced_.height)),
                             identity() ? PackedDib::Fill::Zero : PackedDib::Fill::Uninitialised);
  if (!dib_) return DecodeFault::NoMemory;
  const DibLock<uint8_t> block = dib_.lock();
  if (!block) return DecodeFault::NoLock;
  WriteStruct(block.data(), InfoHeader(reduced_.width, reduced_.height, 24));
  if (!identity()) {
    mapPositions(source_.width, reduced_.width, &columnOf_, columnsIn_);
    mapPositions(source_.height, reduced_.height, nullptr, rowsIn_);
    const std::size_t rows = anyOrder_ ? std::size_t(reduced_.height) : 1;
    sums_ =
        AllocateBytes(3 * sizeof(uint32_t) * std::size_t(reduced_.width) * rows, ByteFill::Zero, BlockReuse::Returned);
    if (!sums_) return DecodeFault::NoMemory;
  }
  // Set last, because begun() tests it: after an earlier failure addRow() ignores rows and
  // finish() writes none.
  bits_ = block.data() + sizeof(BITMAPINFOHEADER);
  return std::nullopt;
}

uint32_t* BoxReduction::sumsOf(int row) {
  auto* const sums = reinterpret_cast<uint32_t*>(sums_.get());
  return anyOrder_ ? sums + 3 * std::size_t(reduced_.width) * std::size_t(row) : sums;
}

// Only `y` is checked here; the caller keeps every column from `x` on within the source's width.
void BoxReduction::addRow(int y, const uint8_t* samples, bool alpha, int x, int step, int count) {
  if (!begun() || y < 0 || y >= source_.height) return;
  const int size = alpha ? 4 : 3;
  // Blue, green and red, each over black.
  const auto pixelAt = [samples, alpha, size](int i, uint8_t* out) {
    const uint8_t* in = samples + std::size_t(size) * std::size_t(i);
    const unsigned a = alpha ? in[3] : 255;
    out[0] = alpha ? OverBlack(in[2], a) : in[2];
    out[1] = alpha ? OverBlack(in[1], a) : in[1];
    out[2] = alpha ? OverBlack(in[0], a) : in[0];
  };
  if (identity()) {
    uint8_t* const row = bits_ + stride_ * std::size_t(source_.height - 1 - y);
    for (int i = 0, column = x; i < count; ++i, column += step) pixelAt(i, row + 3 * std::size_t(column));
    return;
  }
  // Must match the formula in mapPositions(), or rowsIn_ would not fit the rows summed.
  const auto pixelRow = static_cast<int>(int64_t{y} * reduced_.height / source_.height);
  if (!anyOrder_) {
    // This row's sums are already written and cleared, so a late source row is dropped.
    if (pixelRow < summing_) return;
    while (summing_ < pixelRow) writeRow(summing_++);
  }
  uint32_t* const sums = sumsOf(pixelRow);
  for (int i = 0, column = x; i < count; ++i, column += step) {
    uint8_t pixel[3];
    pixelAt(i, pixel);
    uint32_t* const sum = sums + 3 * std::size_t(columnOf_[std::size_t(column)]);
    sum[0] += pixel[0];
    sum[1] += pixel[1];
    sum[2] += pixel[2];
  }
}

void BoxReduction::writeRow(int row) {
  uint32_t* const sums = sumsOf(row);
  uint8_t* const out = bits_ + stride_ * std::size_t(reduced_.height - 1 - row);
  const uint32_t rows = rowsIn_[std::size_t(row)];
  for (std::size_t i = 0; i < std::size_t(reduced_.width); ++i) {
    const uint32_t area = columnsIn_[i] * rows;
    // Adding half the area rounds to nearest: a sum of 1000 over 6 pixels gives 1003 / 6 = 167. At
    // the largest area the addition still fits 32 bits.
    for (std::size_t c = 3 * i; c < 3 * i + 3; ++c) out[c] = static_cast<uint8_t>((sums[c] + area / 2) / area);
  }
  // The block was allocated uninitialised, so the row's padding needs clearing.
  std::memset(out + 3 * std::size_t(reduced_.width), 0, stride_ - 3 * std::size_t(reduced_.width));
  std::memset(sums, 0, 3 * sizeof(uint32_t) * std::size_t(reduced_.width));
}

PackedDib BoxReduction::finish() {
  if (begun() && !identity()) {
    // In any order no row has been written yet, so all are written from the top.
    if (anyOrder_) summing_ = 0;
    while (summing_ < reduced_.height) writeRow(summing_++);
  }
  bits_ = nullptr;
  sums_.reset();
  return std::move(dib_);
}

DecodeResult FinishReducedLoad(PictureKind reader, StepFault fault, BoxReduction& reduction, Orientation orientation) {
  // Runs even after a fault, so the rows decoded so far go out with it; only a faultless picture
  // is turned.
  PackedDib dib = reduction.finish();
  if (!fault) fault = OrientDib(dib, orientation);
  return {reader, fault, std::move(dib)};
}
