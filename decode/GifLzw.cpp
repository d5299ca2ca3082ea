#include "decode/GifLzw.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeWidth = 12;

// Codes packed least significant bit first across data sub-blocks. A zero-length block met
// before the end code yields the first byte of the previous block and then another size
// byte is read, as decoders of the format have long done.
class CodeReader {
 public:
  explicit CodeReader(StreamReader& in) : in_(in) {}

  // The next code of `width` bits, or -1 at the end of the file.
  int read(int width) {
    if (held_ < width) {
      while (left_ > 0 && held_ <= 56) take();
      while (held_ < width) {
        if (left_ <= 0 && !nextBlock()) return -1;
        take();
      }
    }
    const int code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    held_ -= width;
    return code;
  }

 private:
  void take() {
    bits_ |= uint64_t{*cursor_++} << held_;
    --left_;
    held_ += 8;
  }

  bool nextBlock() {
    const int size = in_.next();
    if (size < 0) return false;
    cursor_ = block_;
    left_ = size;
    return in_.read(block_, std::size_t(size)) == std::size_t(size);
  }

  StreamReader& in_;
  uint8_t block_[256] = {};
  const uint8_t* cursor_ = block_;
  int left_ = 0;
  uint64_t bits_ = 0;
  int held_ = 0;
};

// Lines fill from decoded strings; each full line goes to the sink.
class LineAssembler {
 public:
  LineAssembler(std::size_t width, LzwLineSink& sink) : width_(width), sink_(sink), scratch_(width + 1) { begin(); }

  // Room for a string written in place at cursor(), then taken with advance().
  std::size_t room() const { return width_ - filled_; }
  uint8_t* cursor() const { return line_ + filled_; }
  void advance(std::size_t count) {
    filled_ += count;
    if (filled_ == width_) {
      sink_.lineDone();
      begin();
    }
  }

  void place(const uint8_t* pixels, std::size_t count) {
    while (count > 0) {
      const std::size_t piece = std::min(count, room());
      std::memcpy(cursor(), pixels, piece);
      pixels += piece;
      count -= piece;
      advance(piece);
    }
  }

  void finishPartial() {
    if (filled_ > 0) sink_.lineDone();
  }

  void undoPartial() {
    if (line_ != scratch_.data()) std::memset(line_, 0, filled_);
  }

 private:
  void begin() {
    line_ = sink_.lineTarget();
    if (!line_) line_ = scratch_.data();
    filled_ = 0;
  }

  std::size_t width_;
  LzwLineSink& sink_;
  std::vector<uint8_t> scratch_;
  uint8_t* line_ = nullptr;
  std::size_t filled_ = 0;
};

// The string table. `length` is only a hint for writing a string in place: a corrupt
// stream can make it disagree with the chain, which is then walked onto the stack.
struct CodeTables {
  uint16_t prefix[MaxCodes] = {};
  uint8_t suffix[MaxCodes] = {};
  uint16_t length[MaxCodes] = {};
  uint8_t stack[MaxCodes] = {};
};

// Writes the string of `walk` (plus `last` when it is not negative) of the expected length
// `count` straight into `out`. Gives the string's first pixel, or -1 when the chain is not
// exactly that long; `out` is then left as it was.
int writeInPlace(const CodeTables& t, int walk, int last, int count, int firstFree, uint8_t* out) {
  int i = count - 1;
  if (last >= 0) out[i--] = static_cast<uint8_t>(last);
  while (i > 0 && walk >= firstFree) {
    out[i--] = t.suffix[walk];
    walk = t.prefix[walk];
  }
  if (i != 0 || walk >= firstFree) {
    std::memset(out, 0, std::size_t(count));
    return -1;
  }
  out[0] = static_cast<uint8_t>(walk);
  return walk;
}

}  // namespace

void DecodeLzwLines(StreamReader& in, std::size_t lineWidth, LzwLineSink& sink) {
  const int minimumSize = in.next();
  if (minimumSize < 2 || minimumSize > 9 || lineWidth == 0) return;

  const int clear = 1 << minimumSize;
  const int end = clear + 1;
  const int firstFree = clear + 2;
  int width = minimumSize + 1;
  int limit = 1 << width;
  int nextSlot = firstFree;
  int previous = 0;
  int firstChar = 0;

  CodeReader codes(in);
  LineAssembler lines(lineWidth, sink);
  CodeTables t;
  std::fill(t.length, t.length + clear, uint16_t{1});

  // The first code of the stream is taken as if a clear code stood before it, so a stream
  // that does not begin with one decodes like the same stream with it.
  bool afterClear = true;
  for (;;) {
    int code = codes.read(width);
    if (code < 0) return lines.undoPartial();
    if (code == end) break;

    if (code == clear) {
      width = minimumSize + 1;
      limit = 1 << width;
      nextSlot = firstFree;
      afterClear = true;
      continue;
    }
    if (afterClear) {
      afterClear = false;
      if (code >= nextSlot) code = 0;
      previous = firstChar = code;
      const uint8_t pixel = static_cast<uint8_t>(code);
      lines.place(&pixel, 1);
      continue;
    }

    // A code not yet defined (the one being defined now, or a bad one) stands for the
    // previous string followed by its first pixel.
    const bool undefined = code >= nextSlot;
    const int start = undefined ? previous : code;
    const int last = undefined ? firstChar : -1;
    const int expected = undefined ? t.length[previous] + 1 : t.length[code];
    int first = -1;
    if (expected >= 1 && std::size_t(expected) <= lines.room()) {
      first = writeInPlace(t, start, last, expected, firstFree, lines.cursor());
      if (first >= 0) lines.advance(std::size_t(expected));
    }
    if (first < 0) {
      int top = MaxCodes;
      int walk = start;
      if (undefined) t.stack[--top] = static_cast<uint8_t>(firstChar);
      while (walk >= firstFree) {
        // A valid chain is never longer than the table; a longer one loops.
        if (top == 0) return lines.undoPartial();
        t.stack[--top] = t.suffix[walk];
        walk = t.prefix[walk];
      }
      if (top == 0) return lines.undoPartial();
      t.stack[--top] = static_cast<uint8_t>(walk);
      first = walk;
      lines.place(&t.stack[top], std::size_t(MaxCodes - top));
    }

    if (nextSlot < limit) {
      t.suffix[nextSlot] = static_cast<uint8_t>(first);
      t.prefix[nextSlot] = static_cast<uint16_t>(previous);
      t.length[nextSlot] = static_cast<uint16_t>(t.length[previous] + 1);
      firstChar = first;
      ++nextSlot;
      previous = code;
    }
    if (nextSlot >= limit && width < MaxCodeWidth) {
      limit <<= 1;
      ++width;
    }
  }
  lines.finishPartial();
}
