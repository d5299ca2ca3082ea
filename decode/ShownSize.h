#pragma once

#include <functional>

// A picture's width and height in pixels.
struct ShownSize {
  int width = 0;
  int height = 0;
  bool operator==(const ShownSize&) const = default;
};

// The size a picture of its own size will be shown at, as its caller knows it.
using ShownSizeOf = std::function<ShownSize(int width, int height)>;

// The size a picture stored at `width` x `height` is shown at, standing as it is stored:
// `shownSize` is asked with the size as the picture stands when shown, whose sides a quarter
// turn swaps. Its own size without `shownSize`.
ShownSize ShownSizeAsStored(const ShownSizeOf& shownSize, int width, int height, bool quarterTurn);

// The size a reader that scales to any size decodes a picture of its own size at to show it at
// `shown`: of the own proportions within a pixel, and covering `shown` in both directions, so
// that a shown picture is never stretched up from a reduced decode. The side whose ratio of
// shown to own is the larger is `shown`'s; the other is the own side at that ratio, truncated as
// the layouts truncate it (so that a picture shrunk to fit is drawn at the reduced size itself),
// and never below `shown`'s. Its own size when `shown` is empty, or when it reaches the own size
// in either direction.
ShownSize CoveringSize(int width, int height, ShownSize shown);

// The size a reader that scales to any size decodes a picture stored at `width` x `height` at:
// CoveringSize of the size `shownSize` shows it at (ShownSizeAsStored). The layouts lay a
// picture out by its proportions in single-precision arithmetic, so a picture of the covering
// size, whose proportions are within a pixel of the own, may be shown a pixel short of the own
// size's shown size; `shownSize` is then asked of the sizes a pixel longer in height, in width
// and in both, and the first of them shown as the own size is taken. Its own size without
// `shownSize`, and the covering size when none is shown so.
ShownSize ReducedSize(const ShownSizeOf& shownSize, int width, int height, bool quarterTurn);
