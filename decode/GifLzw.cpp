#include "decode/GifLzw.h"

#include <algorithm>
#include <bit>
#include <cstring>

// A string's first pixels are kept in a 64-bit word, the first in its lowest byte, and stored
// to the row as they are.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeWidth = 12;
// A string of up to this many pixels is held whole in its table entry and written with one store.
constexpr std::size_t Short = 8;
// Longer strings are copied from where they stand in the picture, in pieces of this many bytes.
// Both writes may go that far past the string's end, so they are made only where the row has
// more room left than that: later strings overwrite those bytes, a row is completed only by an
// exact write, which hands it to the sink at once, and what is left of a row when the stream
// ends is cleared.
constexpr std::size_t Piece = 16;
// The length of an entry whose chain is walked because it does not spell what its code put out:
// an entry defined after a code that was never defined walks stale entries.
constexpr uint16_t Unsound = 0xFFFF;

// The code stream's data sub-blocks joined, a buffer at a time. A zero-length block met before
// the end code stands for the first byte of the previous block, after which another size byte is
// read, as decoders of the format have long done; a block the end of the file cuts short ends
// the stream without its bytes.
class CodeBytes {
 public:
  explicit CodeBytes(StreamReader& in) : in_(in) {}

  // Keeps the bytes from `from` to end(), moved to the front, and joins more blocks behind them;
  // gives where the kept bytes now start.
  const uint8_t* refill(const uint8_t* from) {
    const std::size_t kept = std::size_t(end_ - from);
    std::memmove(bytes_, from, kept);
    end_ = bytes_ + kept;
    while (!ended_ && std::size_t(bytes_ + sizeof bytes_ - end_) >= 255) join();
    return bytes_;
  }
  const uint8_t* end() const { return end_; }

 private:
  void join() {
    const int size = in_.next();
    if (size == 0) {
      *end_++ = stale_;
    } else if (size < 0 || in_.read(end_, std::size_t(size)) != std::size_t(size)) {
      ended_ = true;
    } else {
      stale_ = *end_;
      end_ += size;
    }
  }

  StreamReader& in_;
  uint8_t bytes_[4096];
  uint8_t* end_ = bytes_;
  uint8_t stale_ = 0;
  bool ended_ = false;
};

// The first pixels of a string, up to Short of them, zero after its end.
uint64_t headOf(const uint8_t* pixels, std::size_t count) {
  uint64_t head = 0;
  std::memcpy(&head, pixels, std::min(count, Short));
  return head;
}

// The head of a string followed by one more pixel.
uint64_t extended(uint64_t head, std::size_t length, uint8_t pixel) {
  return length < Short ? head | uint64_t{pixel} << (8 * length) : head;
}

// The string table. Every entry has its link: its prefix code and, above it, its last pixel, the
// chain that spells it. A sound entry also has its length and first pixels, and a long one where
// it stands whole in the picture (the previous string and the first pixel after it), or null.
struct CodeTables {
  uint64_t head[MaxCodes] = {};
  uint16_t length[MaxCodes];
  const uint8_t* source[MaxCodes] = {};
  uint32_t link[MaxCodes] = {};
  uint8_t stack[MaxCodes] = {};

  explicit CodeTables(int clear) {
    std::fill(std::begin(length), std::end(length), Unsound);
    for (int code = 0; code < clear; ++code) {
      length[code] = 1;
      head[code] = static_cast<uint8_t>(code);  // a 9-bit literal gives its low 8 bits
    }
  }

  void clearFrom(int firstFree) { std::fill(length + firstFree, std::end(length), Unsound); }

  // The chain of `code` (followed by `last` when it is not negative) pushed onto the stack; gives
  // its first position there, or -1 for a chain longer than the table, which loops.
  int walk(int code, int last, int firstFree) {
    int top = MaxCodes;
    if (last >= 0) stack[--top] = static_cast<uint8_t>(last);
    while (code >= firstFree) {
      if (top == 0) return -1;
      stack[--top] = static_cast<uint8_t>(link[code] >> 16);
      code = static_cast<int>(link[code] & 0xFFFF);
    }
    if (top == 0) return -1;
    stack[--top] = static_cast<uint8_t>(code);
    return top;
  }
};

// A piece may overlap the string it is taken from when that ends less than a piece before `out`;
// each is read whole before it is written.
void copyPieces(uint8_t* out, const uint8_t* source, std::size_t count) {
  for (std::size_t done = 0; done < count; done += Piece) std::memmove(out + done, source + done, Piece);
}

// Where the next pixel goes and where its row ends; the row starts a row's width before that.
// No place when the sink takes no more rows.
struct RowPlace {
  uint8_t* out;
  uint8_t* end;
};

RowPlace nextRow(LzwLineSink& sink, std::size_t width) {
  uint8_t* row = sink.lineTarget();
  return {row, row ? row + width : nullptr};
}

// `count` pixels from `source` written exactly, into as many rows as they reach.
RowPlace placeAcross(RowPlace at, const uint8_t* source, std::size_t count, LzwLineSink& sink, std::size_t width) {
  for (;;) {
    const std::size_t piece = std::min(count, std::size_t(at.end - at.out));
    std::memcpy(at.out, source, piece);
    at.out += piece;
    source += piece;
    count -= piece;
    if (at.out == at.end) {
      sink.lineDone();
      at = nextRow(sink, width);
      if (!at.out) return at;
    }
    if (count == 0) return at;
  }
}

// Codes packed least significant bit first, read from the joined sub-blocks eight bytes at a time.
struct CodeBits {
  const uint8_t* next;
  const uint8_t* last;
  uint64_t bits = 0;
  int held = 0;
};

// Near the end of the joined bytes: more are joined and taken one at a time.
CodeBits refillSlowly(CodeBits c, CodeBytes& bytes) {
  c.next = bytes.refill(c.next);
  c.last = bytes.end();
  for (; c.held <= 56 && c.next < c.last; c.held += 8) c.bits |= uint64_t{*c.next++} << c.held;
  return c;
}

// At least `width` bits held, or false at the end of the stream.
inline bool fill(CodeBits& c, CodeBytes& bytes, int width) {
  if (c.held >= width) return true;
  if (c.last - c.next >= 8) {
    uint64_t word;
    std::memcpy(&word, c.next, 8);
    c.bits |= word << c.held;
    c.next += (63 - c.held) >> 3;
    c.held |= 56;
    return true;
  }
  c = refillSlowly(c, bytes);
  return c.held >= width;
}

inline int take(CodeBits& c, int width) {
  const int code = static_cast<int>(c.bits & ((uint64_t{1} << width) - 1));
  c.bits >>= width;
  c.held -= width;
  return code;
}

// The rest of a row cleared, from `at`.
void clearRest(RowPlace at) { std::memset(at.out, 0, std::size_t(at.end - at.out)); }

// A short string written exactly from its head.
RowPlace placeHead(RowPlace at, uint64_t head, std::size_t count, LzwLineSink& sink, std::size_t width) {
  uint8_t pixels[Short];
  std::memcpy(pixels, &head, Short);
  return placeAcross(at, pixels, count, sink, width);
}

}  // namespace

void DecodeLzwLines(StreamReader& in, std::size_t lineWidth, LzwLineSink& sink) {
  const int minimumSize = in.next();
  if (minimumSize < 2 || minimumSize > 9 || lineWidth == 0) return;

  const int clear = 1 << minimumSize;
  const int end = clear + 1;
  const int firstFree = clear + 2;
  int width = minimumSize + 1;
  // Slots are defined below MaxCodes: once the table is full, none is until a clear code. Right
  // after a clear code the next slot is held at MaxCodes too, since the code that follows only
  // starts the new table.
  int nextSlot = MaxCodes;
  bool afterClear = true;

  // What the previous code put out: its first pixels, its length (Unsound when its chain does
  // not spell it) and, when it stands whole in one row, where it ends.
  int previous = 0;
  uint64_t previousHead = 0;
  std::size_t previousLength = 0;
  uint8_t* previousEnd = nullptr;

  CodeTables t(clear);
  CodeBytes bytes(in);
  CodeBits codes{bytes.refill(bytes.end()), bytes.end()};

  const RowPlace top = nextRow(sink, lineWidth);
  if (!top.out) return;
  uint8_t* out = top.out;
  uint8_t* rowEnd = top.end;
  // Takes the place where a slow path left it; false when the sink takes no more rows.
  const auto placed = [&](RowPlace at) {
    out = at.out;
    rowEnd = at.end;
    return at.out != nullptr;
  };

  // The first code of the stream is taken as if a clear code stood before it, so a stream
  // that does not begin with one decodes like the same stream with it.
  for (;;) {
    if (!fill(codes, bytes, width)) return clearRest({rowEnd - lineWidth, rowEnd});
    int code = take(codes, width);

    uint8_t* const start = out;
    const std::size_t room = std::size_t(rowEnd - out);
    std::size_t length = t.length[code];
    uint64_t head;
    // What this code puts out, as the previous code's output for the next one.
    std::size_t outLength = length;
    uint8_t* outEnd;
    if (length <= Short && room > Short) {
      head = t.head[code];
      std::memcpy(out, &head, Short);
      out += length;
      outEnd = out;
    } else if (length + (Piece - 1) <= room && t.source[code]) {
      head = t.head[code];
      copyPieces(out, t.source[code], length);
      out += length;
      outEnd = out;
    } else {
      if (code == end) {
        if (out != rowEnd - lineWidth) {
          clearRest({out, rowEnd});
          sink.lineDone();
        }
        return;
      }
      if (code == clear) {
        width = minimumSize + 1;
        nextSlot = MaxCodes;
        afterClear = true;
        t.clearFrom(firstFree);
        continue;
      }
      const bool undefined = code >= nextSlot;
      if (afterClear && code >= firstFree) {
        code = 0;
        length = 1;
      }
      const RowPlace at{out, rowEnd};
      bool sound = true;
      bool more;
      if (length != Unsound && (length <= Short || t.source[code])) {
        head = t.head[code];
        more = placed(length <= Short ? placeHead(at, head, length, sink, lineWidth)
                                      : placeAcross(at, t.source[code], length, sink, lineWidth));
      } else if (undefined && previousLength != Unsound && (previousLength < Short || previousEnd)) {
        // The previous string once more, then its first pixel.
        const uint8_t firstChar = static_cast<uint8_t>(previousHead);
        length = previousLength + 1;
        head = extended(previousHead, previousLength, firstChar);
        sound = code == nextSlot;
        if (length <= Short) {
          more = placed(placeHead(at, head, length, sink, lineWidth));
        } else if (previousEnd == out && length + (Piece - 1) <= room) {
          copyPieces(out, previousEnd - previousLength, previousLength);
          out[previousLength] = firstChar;
          out += length;
          more = true;
        } else {
          more = placed(placeAcross(at, previousEnd - previousLength, previousLength, sink, lineWidth)) &&
                 placed(placeAcross({out, rowEnd}, &firstChar, 1, sink, lineWidth));
        }
      } else {
        // A code not yet defined (the one being defined now, or a bad one) stands for the
        // previous string followed by its first pixel.
        const int walked =
            undefined ? t.walk(previous, static_cast<uint8_t>(previousHead), firstFree) : t.walk(code, -1, firstFree);
        if (walked < 0) return clearRest({rowEnd - lineWidth, rowEnd});
        length = std::size_t(MaxCodes - walked);
        head = headOf(&t.stack[walked], length);
        sound = undefined ? code == nextSlot && previousLength != Unsound : t.length[code] != Unsound;
        more = placed(placeAcross(at, &t.stack[walked], length, sink, lineWidth));
      }
      if (!more) return;
      outLength = sound ? length : Unsound;
      outEnd = sound && length <= room ? start + length : nullptr;
    }

    if (nextSlot < MaxCodes) {
      const uint8_t first = static_cast<uint8_t>(head);
      t.link[nextSlot] = uint32_t(previous) | uint32_t{first} << 16;
      t.head[nextSlot] = extended(previousHead, previousLength, first);
      t.length[nextSlot] = previousLength == Unsound ? Unsound : static_cast<uint16_t>(previousLength + 1);
      t.source[nextSlot] = previousEnd == start && room >= Piece ? previousEnd - previousLength : nullptr;
      ++nextSlot;
      if (nextSlot == 1 << width && width < MaxCodeWidth) ++width;
    } else if (afterClear) {
      afterClear = false;
      nextSlot = firstFree;
    }
    previous = code;
    previousHead = head;
    previousLength = outLength;
    previousEnd = outEnd;
  }
}
