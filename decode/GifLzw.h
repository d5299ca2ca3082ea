#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/StreamReader.h"

// Receives the decoded lines of a GIF code stream. The decoder writes each line's pixels
// straight into the target the sink gives for it, `lineWidth` bytes; a null target ends the
// decoding, since no more lines are wanted.
class LzwLineSink {
 public:
  virtual ~LzwLineSink() = default;
  virtual uint8_t* lineTarget() = 0;
  virtual void lineDone() = 0;
};

// Decodes one image's code stream (minimum code size byte, data sub-blocks) into lines of
// `lineWidth` pixels. A bad code size, the end of the file or a corrupt prefix chain ends
// the decoding silently: the lines completed so far stay, a partly decoded one is zero.
// At the end code, a partly filled line is delivered with the pixels it has, zero after them.
void DecodeLzwLines(StreamReader& in, std::size_t lineWidth, LzwLineSink& sink);
