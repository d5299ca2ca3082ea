/*
 * Turns decoded rows of red, green and blue, with or without alpha, into a 24-bit DIB and wraps
 * the outcome as a DecodeResult. Rows kept at full size are packed here and then turned to their
 * orientation; rows to be shrunk go one by one through BoxReduction and end in FinishReducedLoad.
 * Both paths look for waiting input before each row.
 */
#include "decode/TrueColourDib.h"

#include <algorithm>
#include <cstring>

#include "decode/BoxReduction.h"
#include "decode/InputStopsLoad.h"
#include "decode/OrientDib.h"
#include "platform/gdi/DibStride.h"

namespace {

// A DIB pixel is stored blue, green, red, so the first and third samples change places. Alpha has
// no room in 24 bits and is worked into the colour.
void packRow(const uint8_t* samples, int width, bool alpha, uint8_t* out) {
  if (alpha) {
    for (int x = 0; x < width; ++x, samples += 4, out += 3) {
      out[0] = OverBlack(samples[2], samples[3]);
      out[1] = OverBlack(samples[1], samples[3]);
      out[2] = OverBlack(samples[0], samples[3]);
    }
  } else {
    for (int x = 0; x < width; ++x, samples += 3, out += 3) {
      out[0] = samples[2];
      out[1] = samples[1];
      out[2] = samples[0];
    }
  }
}

StepFault packTrueColour(const SampleRows& rows, bool abortOnInput, PackedDib& dib) {
  if (const StepFault fault = TrueColourSizeFault(rows.width, rows.height, SampleDepth(rows.alpha))) return fault;
  // DIB rows are padded to four bytes: a width of 5 gives 15 colour bytes and a stride of 16.
  const std::size_t stride = DibStride(uint64_t(rows.width), 24);
  const std::size_t rowBytes = std::size_t(rows.width) * 3;
  // Every byte is written below, padding included.
  dib = PackedDib::Allocate(int64_t(sizeof(BITMAPINFOHEADER) + stride * std::size_t(rows.height)),
                            PackedDib::Fill::Uninitialised);
  if (!dib) return DecodeFault::NoMemory;
  const DibLock<uint8_t> block = dib.lock();
  if (!block) return DecodeFault::NoLock;
  WriteStruct(block.data(), InfoHeader(rows.width, rows.height, 24));
  uint8_t* const bottom = block.data() + sizeof(BITMAPINFOHEADER);
  for (int y = 0; y < rows.height; ++y) {
    if (InputStopsLoad(abortOnInput)) {
      dib = PackedDib();
      return DecodeFault::StoppedByInput;
    }
    // The top row goes last in the block: with a height of 3, y = 0 lands two strides past
    // `bottom`.
    uint8_t* out = bottom + stride * std::size_t(rows.height - 1 - y);
    packRow(rows.top + rows.stride * y, rows.width, rows.alpha, out);
    // The block starts uninitialised, so the padding has to be cleared here.
    std::memset(out + rowBytes, 0, stride - rowBytes);
  }
  return std::nullopt;
}

}  // namespace

StepFault TrueColourSizeFault(int width, int height, int samplesDepth, const PictureSizeGate& gate) {
  // The larger buffer decides: the DIB's padded rows or the library's samples.
  const int depth = std::max(SampleDepth(false), samplesDepth);
  // The gate is asked before the other checks, so its refusal gives TooLarge even for an empty
  // size.
  if (!PassesGate(gate, width, height, depth)) return DecodeFault::TooLarge;
  if (width <= 0 || height <= 0) return DecodeFault::Unreadable;
  if (!WithinPictureLimit(width, height, depth)) return DecodeFault::TooLarge;
  return std::nullopt;
}

DecodeResult FinishTrueColourLoad(PictureKind reader, StepFault fault, const SampleRows& rows, bool abortOnInput,
                                  Orientation orientation, ShownSize reduced) {
  // A `reduced` with a side of zero, or equal to the rows' own size, means no reduction.
  if (!fault && reduced.width > 0 && reduced.height > 0 && reduced != ShownSize{rows.width, rows.height}) {
    BoxReduction reduction({rows.width, rows.height}, reduced, false);
    fault = reduction.begin();
    // A fault from begin() ends the loop before any row is added.
    for (int y = 0; !fault && y < rows.height; ++y) {
      if (InputStopsLoad(abortOnInput))
        fault = DecodeFault::StoppedByInput;
      else
        reduction.addRow(y, rows.top + rows.stride * y, rows.alpha);
    }
    return FinishReducedLoad(reader, fault, reduction, orientation);
  }
  PackedDib dib;
  if (!fault) fault = packTrueColour(rows, abortOnInput, dib);
  // Only a completely packed DIB is turned.
  if (!fault) fault = OrientDib(dib, orientation);
  return {reader, fault, std::move(dib)};
}
