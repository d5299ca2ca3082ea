#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/gdi/BandThreads.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/RasterDC.h"
#include "platform/gdi/RleRows.h"

// Drawing a DIB: each target pixel takes the nearest source pixel (rows and columns are
// dropped when shrinking, repeated when enlarging). Only the visible target pixels are
// computed, and rows are converted from the DIB's own bytes as they are needed, so neither
// the picture's size nor the arguments cost memory beyond one target row.

namespace {

// Rows converted ahead of the one being drawn: far enough that a row's lines have arrived when
// it is converted.
constexpr std::size_t AheadRows = 2;

// The visible part of one axis: target coordinate `first` + i takes source coordinate source[i].
struct AxisMap {
  int first = 0;
  std::vector<int64_t> source;
};

// Target positions [start, start + length) take source positions [sourceStart, sourceStart +
// sourceLength), mirrored when `mirror`; kept are the positions inside the target, [0, limit),
// whose source lies in [sourceLow, sourceHigh). Lengths are positive: at most 2^31 in the
// source and 2^36 in the target (units of up to 16 pixels), so the product takes 128 bits.
AxisMap mapAxis(int64_t start, int64_t length, int64_t sourceStart, int64_t sourceLength, bool mirror, int limit,
                int64_t sourceLow, int64_t sourceHigh) {
  AxisMap map;
  const int64_t from = std::max<int64_t>(0, -start), to = std::min<int64_t>(length, limit - start);
  for (int64_t i = from; i < to; ++i) {
    const int64_t u = mirror ? length - 1 - i : i;
    const int64_t s = sourceStart + static_cast<int64_t>((__int128{2} * u + 1) * sourceLength / (2 * length));
    if (s < sourceLow || s >= sourceHigh) continue;
    if (map.source.empty()) map.first = static_cast<int>(start + i);
    map.source.push_back(s);
  }
  return map;
}

// A rectangle with possibly negative extents, made positive; a negative extent covers
// [origin + extent, origin) and mirrors.
struct Span {
  int64_t start, length;
  bool mirrored;
};
Span normalize(int origin, int extent) {
  if (extent < 0) return {int64_t{origin} + extent, -int64_t{extent}, true};
  return {origin, extent, false};
}

// A span of the target's units as its pixels.
Span pixelsOf(const Bitmap& target, const Span& units) {
  const int64_t start = target.pixelEdge(units.start);
  return {start, target.pixelEdge(units.start + units.length) - start, units.mirrored};
}

uint16_t load16(const uint8_t* at) {
  uint16_t v;
  std::memcpy(&v, at, 2);
  return v;
}
uint32_t load32(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  return v;
}

// Where each sampled column's bits lie in a row.
struct ColumnBits {
  std::vector<std::size_t> offset;
  std::vector<uint8_t> shift;  // for 1 and 4 bits per pixel: right shift of the pixel in its byte
  bool contiguous = false;     // one whole pixel after another, from offset[0]
  std::size_t wholeWords = 0;  // leading columns whose pixel can be read as a 4-byte word inside the row
};

ColumnBits columnBits(const DibFormat& f, const std::vector<int64_t>& columns) {
  ColumnBits bits;
  bits.offset.reserve(columns.size());
  for (int64_t c : columns) {
    const uint64_t bit = static_cast<uint64_t>(c) * f.bitCount;
    bits.offset.push_back(bit >> 3);
    if (f.bitCount < 8) bits.shift.push_back(static_cast<uint8_t>(8 - f.bitCount - (bit & 7)));
  }
  bits.contiguous = f.bitCount >= 8;
  for (std::size_t k = 1; k < columns.size() && bits.contiguous; ++k)
    bits.contiguous = columns[k] == columns[k - 1] + 1;
  while (bits.wholeWords < bits.offset.size() && bits.offset[bits.wholeWords] + 4 <= f.stride &&
         (bits.wholeWords == 0 || bits.offset[bits.wholeWords] >= bits.offset[bits.wholeWords - 1]))
    ++bits.wholeWords;
  return bits;
}

// Four sampled 24-bit pixels taken from the 32 bytes of a row that begin at `base`, by two byte
// shuffles: `low` picks from the first 16 bytes, `high` from the next 16 (0x80 gives a zero
// byte). Four pixels of a picture shrunk by up to about three, or enlarged, lie that close.
struct alignas(16) ShuffleGroup {
  uint8_t low[16]{}, high[16]{};  // first, for aligned loads
  std::size_t base = 0;
};

#if defined(__x86_64__) || defined(__i386__)
// The groups of the sampled columns, four by four from the first, for as long as each group's
// pixels lie within 32 bytes that the row holds; none where the processor has no byte shuffle.
std::vector<ShuffleGroup> shuffleGroups(const DibFormat& f, const std::vector<std::size_t>& offset) {
  std::vector<ShuffleGroup> groups;
  if (!__builtin_cpu_supports("ssse3")) return groups;
  constexpr std::size_t Span = 32;
  for (std::size_t k = 0; k + 4 <= offset.size(); k += 4) {
    const auto [low, high] = std::minmax({offset[k], offset[k + 1], offset[k + 2], offset[k + 3]});
    if (high + 3 > low + Span || low + Span > f.stride) break;
    ShuffleGroup& group = groups.emplace_back();
    group.base = low;
    for (std::size_t pixel = 0; pixel < 4; ++pixel)
      for (std::size_t byte = 0; byte < 4; ++byte) {
        const std::size_t at = pixel * 4 + byte, from = offset[k + pixel] - low + byte;
        group.low[at] = byte < 3 && from < 16 ? static_cast<uint8_t>(from) : 0x80;
        group.high[at] = byte < 3 && from >= 16 ? static_cast<uint8_t>(from - 16) : 0x80;
      }
  }
  return groups;
}

__attribute__((target("ssse3"))) void shuffle24(const uint8_t* row, const ShuffleGroup* group, std::size_t count,
                                                uint32_t* out) {
  for (const ShuffleGroup* end = group + count; group < end; ++group, out += 4) {
    const uint8_t* at = row + group->base;
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
    const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(group->low));
    const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(group->high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_shuffle_epi8(first, low), _mm_shuffle_epi8(second, high)));
  }
}
#else
// No byte shuffle here: no groups, and the word-by-word path takes every column.
std::vector<ShuffleGroup> shuffleGroups(const DibFormat&, const std::vector<std::size_t>&) { return {}; }
void shuffle24(const uint8_t*, const ShuffleGroup*, std::size_t, uint32_t*) {}
#endif

bool standardMasks(const DibFormat& f) {
  return f.red.mask == 0xFF0000 && f.green.mask == 0x00FF00 && f.blue.mask == 0x0000FF;
}

// One row of an uncompressed DIB, converted at the sampled columns.
class RowSampler {
 public:
  RowSampler(const DibFormat& f, const std::vector<int64_t>& columns) : f_(f), bits_(columnBits(f, columns)) {
    if (f.bitCount == 16) {
      wide_.resize(65536);
      for (uint32_t v = 0; v < 65536; ++v) wide_[v] = f.color(v);
    }
    plain32_ = f.bitCount == 32 && standardMasks(f);
    if (f.bitCount == 24 && !bits_.contiguous) groups_ = shuffleGroups(f, bits_.offset);
    // Each chunk of columns asks for its share of the lines between the first and last column's,
    // in the order of the memory, since mirrored columns run backwards.
    const std::size_t n = bits_.offset.size();
    fetchFrom_ = std::min(bits_.offset.front(), bits_.offset.back());
    const std::size_t span = std::max(bits_.offset.front(), bits_.offset.back()) + 1 - fetchFrom_;
    for (std::size_t from = 0; from < n; from += CHUNK)
      fetchUpTo_.push_back(fetchFrom_ + span * std::min(n, from + CHUNK) / n);
  }

  // Converts the sampled columns of `row` into `out`. Meanwhile the memory is asked for the same
  // columns of `ahead`, a later row (or null), a line every few pixels: the rows of a large
  // picture lie far apart, and each would otherwise begin with the whole latency of the memory.
  void sample(const uint8_t* row, uint32_t* out, const uint8_t* ahead) const {
    const std::size_t n = bits_.offset.size();
    if (!ahead) return sample(row, out, 0, n);
    std::size_t asked = fetchFrom_;
    for (std::size_t chunk = 0; chunk < fetchUpTo_.size(); ++chunk) {
      for (; asked < fetchUpTo_[chunk]; asked += CACHE_LINE) __builtin_prefetch(ahead + asked);
      sample(row, out, chunk * CHUNK, std::min(n, (chunk + 1) * CHUNK));
    }
  }

 private:
  static constexpr std::size_t CHUNK = 32;  // pixels; a multiple of the 24-bit path's four
  static constexpr std::size_t CACHE_LINE = 64;

  // Columns [from, n).
  void sample(const uint8_t* row, uint32_t* out, std::size_t from, std::size_t n) const {
    const std::size_t* offset = bits_.offset.data();
    const uint8_t* shift = bits_.shift.data();
    const auto& colors = f_.colors;
    switch (f_.bitCount) {
      case 1:
        for (std::size_t k = from; k < n; ++k) out[k] = colors[(row[offset[k]] >> shift[k]) & 1];
        break;
      case 4:
        for (std::size_t k = from; k < n; ++k) out[k] = colors[(row[offset[k]] >> shift[k]) & 15];
        break;
      case 8:
        for (std::size_t k = from; k < n; ++k) out[k] = colors[row[offset[k]]];
        break;
      case 16:
        for (std::size_t k = from; k < n; ++k) out[k] = wide_[load16(row + offset[k])];
        break;
      case 24: {
        std::size_t k = from;
        if (bits_.contiguous) {
          // Four pixels from three words, which hold exactly their twelve bytes.
          const uint8_t* p = row + offset[k];
          for (; k + 4 <= n; k += 4, p += 12) {
            const uint32_t a = load32(p), b = load32(p + 4), c = load32(p + 8);
            out[k] = a & 0xFFFFFF;
            out[k + 1] = (a >> 24 | b << 8) & 0xFFFFFF;
            out[k + 2] = (b >> 16 | c << 16) & 0xFFFFFF;
            out[k + 3] = c >> 8;
          }
        } else {
          // Groups start at multiples of four, as do `from` and every chunk but the last.
          if (const std::size_t grouped = std::min(n, groups_.size() * 4); k < grouped) {
            shuffle24(row, groups_.data() + k / 4, (grouped - k) / 4, out + k);
            k = grouped;
          }
          // A word whose fourth byte is the next pixel's or padding, except near the row's end.
          for (const std::size_t words = std::min(n, bits_.wholeWords); k < words; ++k)
            out[k] = load32(row + offset[k]) & 0xFFFFFF;
        }
        for (; k < n; ++k) {
          const uint8_t* p = row + offset[k];
          out[k] = p[0] | p[1] << 8 | p[2] << 16;
        }
        break;
      }
      case 32:
        if (plain32_ && bits_.contiguous) {
          const uint8_t* p = row + offset[from];
          for (std::size_t k = from; k < n; ++k, p += 4) out[k] = load32(p) & 0xFFFFFF;
        } else if (plain32_) {
          for (std::size_t k = from; k < n; ++k) out[k] = load32(row + offset[k]) & 0xFFFFFF;
        } else {
          for (std::size_t k = from; k < n; ++k) out[k] = f_.color(load32(row + offset[k]));
        }
        break;
    }
  }

  const DibFormat& f_;
  ColumnBits bits_;
  std::vector<uint32_t> wide_;
  std::vector<ShuffleGroup> groups_;
  std::size_t fetchFrom_ = 0;           // the first byte of the columns' lines in a row
  std::vector<std::size_t> fetchUpTo_;  // per chunk of columns, where its lines end
  bool plain32_ = false;
};

// Which rows the bits hold: the whole picture, or a band of it (SetDIBitsToDevice), numbered
// in the picture's own order (from the bottom for bottom-up pictures).
struct Band {
  int64_t first;
  int64_t count;
};

// The memory row holding picture row `top` (counted from the top).
int64_t memoryRow(const DibFormat& f, const Band& band, int64_t top) {
  const int64_t own = f.topDown ? top : f.height - 1 - top;
  return f.compressed() ? own : own - band.first;
}

// Drawings whose target takes at least this many bytes write it past the caches: the picture
// would otherwise push out of them what it is drawn from and read each target line before it
// overwrites it.
constexpr std::size_t StreamedBytes = std::size_t{2} << 20;

// Where target rows go: `first` is the drawn area's top left pixel; rows are `bytesPerLine` apart,
// each `width` pixels drawn, with `blackLeft` and `blackRight` pixels to black out beside them.
struct TargetRows {
  uint32_t* first;
  std::ptrdiff_t bytesPerLine;
  std::size_t width;
  bool streamed;
  std::size_t blackLeft = 0, blackRight = 0;
  uint32_t* row(std::size_t j) const {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(first) +
                                       static_cast<std::ptrdiff_t>(j) * bytesPerLine);
  }
};

#if defined(__x86_64__)
// Copies a converted row into the target with stores that bypass the caches where they can.
void streamRow(uint32_t* to, const uint32_t* from, std::size_t n) {
  std::size_t k = 0;
  for (; k < n && reinterpret_cast<std::uintptr_t>(to + k) % 16 != 0; ++k) to[k] = from[k];
  for (; k + 4 <= n; k += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + k), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
  for (; k < n; ++k) to[k] = from[k];
}
// Blacks out n pixels the same way.
void streamBlack(uint32_t* to, std::size_t n) {
  std::size_t k = 0;
  for (; k < n && reinterpret_cast<std::uintptr_t>(to + k) % 16 != 0; ++k) to[k] = 0;
  for (; k + 4 <= n; k += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(to + k), _mm_setzero_si128());
  for (; k < n; ++k) to[k] = 0;
}
// Orders the streamed stores of this thread before whatever reads the target next.
void FinishStreaming() { _mm_sfence(); }
#else
void streamRow(uint32_t* to, const uint32_t* from, std::size_t n) { std::memcpy(to, from, n * sizeof(uint32_t)); }
void streamBlack(uint32_t* to, std::size_t n) { std::fill(to, to + n, 0u); }
void FinishStreaming() {}
#endif

// Target rows [from, to) of an uncompressed picture, row j taking picture row sourceRows[j].
void drawRows(const RowSampler& sampler, const DibFormat& f, const Band& band, const std::vector<int64_t>& sourceRows,
              const TargetRows& target, std::size_t from, std::size_t to) {
  std::vector<uint32_t> line(target.streamed ? target.width : 0);
  const auto black = [&target](uint32_t* to, std::size_t n) {
    if (target.streamed)
      streamBlack(to, n);
    else
      std::fill(to, to + n, 0u);
  };
  int64_t previous = -1;
  for (std::size_t j = from; j < to; ++j) {
    uint32_t* out = target.row(j);
    const int64_t m = memoryRow(f, band, sourceRows[j]);
    if (m != previous) {
      const std::size_t ahead = j + AheadRows;
      const uint8_t* aheadBits =
          ahead < to ? f.bits.data() + static_cast<std::size_t>(memoryRow(f, band, sourceRows[ahead])) * f.stride
                     : nullptr;
      sampler.sample(f.bits.data() + static_cast<std::size_t>(m) * f.stride, target.streamed ? line.data() : out,
                     aheadBits);
      previous = m;
    } else if (!target.streamed) {
      std::memcpy(out, target.row(j - 1), target.width * sizeof(uint32_t));
    }
    if (target.streamed) streamRow(out, line.data(), target.width);
    if (target.blackLeft > 0) black(out - target.blackLeft, target.blackLeft);
    if (target.blackRight > 0) black(out + target.width, target.blackRight);
  }
  if (target.streamed) FinishStreaming();
}

// Draws source rectangle `source` (picture coordinates from the top left) onto `target`'s
// rectangle of the destination spans, in units; gives the pixels of the target drawn. Each
// target pixel takes its own source pixel, so a picture shrunk onto a surface of two pixels
// per unit keeps the detail of twice the size in units.
RECT drawDib(Bitmap& target, const DibFormat& f, const Band& band, Span destUnitsX, Span destUnitsY, Span sourceX,
             Span sourceTop, BandThreads* threads) {
  const Span destX = pixelsOf(target, destUnitsX), destY = pixelsOf(target, destUnitsY);
  if (destX.length <= 0 || destY.length <= 0) return {};
  // Picture rows the band holds, as rows from the top.
  const int64_t bandTop = f.topDown ? band.first : f.height - band.first - band.count;
  const int64_t rowLow = std::max<int64_t>(0, bandTop), rowHigh = std::min<int64_t>(f.height, bandTop + band.count);
  const AxisMap columns = mapAxis(destX.start, destX.length, sourceX.start, sourceX.length,
                                  destX.mirrored != sourceX.mirrored, target.width(), 0, f.width);
  const AxisMap rows = mapAxis(destY.start, destY.length, sourceTop.start, sourceTop.length,
                               destY.mirrored != sourceTop.mirrored, target.height(), rowLow, rowHigh);
  if (columns.source.empty() || rows.source.empty()) return {};
  const std::size_t n = columns.source.size();
  const RECT drawn{columns.first, rows.first, columns.first + static_cast<int>(n),
                   rows.first + static_cast<int>(rows.source.size())};

  if (!f.compressed()) {
    // The black beside the drawn rows, if any is still to write, goes with each row.
    const bool blackBeside = target.overwritingRows(drawn);
    const RowSampler sampler(f, columns.source);
    const std::size_t count = rows.source.size();
    const std::size_t targetBytes = n * count * sizeof(uint32_t);
    TargetRows out{target.row(drawn.top) + drawn.left, target.bytesPerLine(), n, targetBytes >= StreamedBytes};
    if (blackBeside) {
      out.blackLeft = static_cast<std::size_t>(drawn.left);
      out.blackRight = static_cast<std::size_t>(target.width() - drawn.right);
    }
    const auto drawBand = [&](std::size_t from, std::size_t to) {
      drawRows(sampler, f, band, rows.source, out, from, to);
    };
    if (const std::size_t bands = threads ? threads->bandsFor(count, targetBytes) : 1; bands > 1)
      threads->run(bands, [&](std::size_t b) { drawBand(count * b / bands, count * (b + 1) / bands); });
    else
      drawBand(0, count);
    return drawn;
  }

  // Run-length pictures decode from the bottom row up, so the target rows are visited in the
  // order of their memory rows; undefined pixels leave the target as it was.
  std::vector<SampledColumn> sampled(n);
  for (std::size_t k = 0; k < n; ++k) sampled[k] = {columns.source[k], k};
  if (n > 1 && sampled.front().column > sampled.back().column) std::reverse(sampled.begin(), sampled.end());
  RleRows decoder(f, sampled);
  std::vector<uint32_t> line(n);
  const std::size_t count = rows.source.size();
  const bool upward = memoryRow(f, band, rows.source.front()) > memoryRow(f, band, rows.source.back());
  int64_t previous = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t j = upward ? count - 1 - i : i;
    const int64_t m = memoryRow(f, band, rows.source[j]);
    if (m != previous) decoder.decode(m, line.data());
    previous = m;
    uint32_t* out = target.row(drawn.top + static_cast<int>(j)) + drawn.left;
    for (std::size_t k = 0; k < n; ++k)
      if (line[k] != RleHole) out[k] = line[k];
  }
  return drawn;
}

}  // namespace

void RasterDC::DrawWith(BandThreads* threads) { threads_ = threads; }

int RasterDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(stretchMode_, mode);
}

int RasterDC::StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                            int sourceHeight, std::span<const uint8_t> dib, std::size_t bitsOffset, unsigned usage,
                            uint32_t rop) {
  const auto f = ReadDibFormat(dib, bitsOffset, usage);
  if (rop != SRCCOPY || !f || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return 0;
  if (!f->compressed() && !RowsFit(*f, f->height)) return 0;
  // The source rectangle's origin is the picture's lower left corner for bottom-up pictures.
  Span top = normalize(sourceY, sourceHeight);
  if (!f->topDown) top.start = f->height - top.start - top.length;
  const RECT area = drawDib(*surface(), *f, {0, f->height}, normalize(x, width), normalize(y, height),
                            normalize(sourceX, sourceWidth), top, threads_);
  drawn(area);
  return area.empty() ? 0 : std::abs(sourceHeight);
}

int RasterDC::SetDIBitsToDevice(int x, int y, int width, int height, int sourceX, int sourceY, unsigned firstScan,
                                unsigned scanCount, std::span<const uint8_t> dib, std::size_t bitsOffset,
                                unsigned usage) {
  const auto f = ReadDibFormat(dib, bitsOffset, usage);
  if (!f || width <= 0 || height <= 0 || scanCount == 0) return 0;
  if (!f->compressed() && !RowsFit(*f, scanCount)) return 0;
  const int64_t top = f->topDown ? sourceY : int64_t{f->height} - sourceY - height;
  const RECT area = drawDib(*surface(), *f, {firstScan, scanCount}, {x, width, false}, {y, height, false},
                            {sourceX, width, false}, {top, height, false}, threads_);
  drawn(area);
  return area.empty() ? 0 : static_cast<int>(scanCount);
}
