/*
 * Works out how small a picture may be decoded without falling short of the size it is shown at.
 * ReducedSize asks the caller's function for the shown size, takes the proportional size that
 * covers it, and then asks the function again to confirm that the smaller picture would be shown
 * alike.
 */
#include "decode/ShownSize.h"

#include <algorithm>
#include <cstdint>

ShownSize ShownSizeAsStored(const ShownSizeOf& shownSize, int width, int height, bool quarterTurn) {
  if (!shownSize) return {width, height};
  if (!quarterTurn) return shownSize(width, height);
  // The function sees the picture turned, so the sides go in swapped and its answer is swapped
  // back.
  const ShownSize shown = shownSize(height, width);
  return {shown.height, shown.width};
}

// For 4000 x 3000 shown at 1000 x 700, 1000 * 3000 exceeds 700 * 4000, so the width decides and
// the result is 1000 x 750.
ShownSize CoveringSize(int width, int height, ShownSize shown) {
  if (shown.width <= 0 || shown.height <= 0 || shown.width >= width || shown.height >= height) return {width, height};
  // The larger of the two ratios shown / own decides; the products compare them exactly. The
  // other side is truncated, as the layouts truncate theirs, but never below the shown one.
  if (int64_t{shown.width} * height >= int64_t{shown.height} * width)
    return {shown.width, std::max(shown.height, static_cast<int>(int64_t{height} * shown.width / width))};
  // The height decides: 4000 x 3000 shown at 800 x 750 gives 1000 x 750.
  return {std::max(shown.width, static_cast<int>(int64_t{width} * shown.height / height)), shown.height};
}

ShownSize ReducedSize(const ShownSizeOf& shownSize, int width, int height, bool quarterTurn) {
  const ShownSize shown = ShownSizeAsStored(shownSize, width, height, quarterTurn);
  const ShownSize covering = CoveringSize(width, height, shown);
  if (covering == ShownSize{width, height}) return covering;
  const auto shownAsOwn = [&](ShownSize size) {
    return size.width <= width && size.height <= height &&
           ShownSizeAsStored(shownSize, size.width, size.height, quarterTurn) == shown;
  };
  if (shownAsOwn(covering)) return covering;
  const ShownSize longer[] = {{covering.width, covering.height + 1},
                              {covering.width + 1, covering.height},
                              {covering.width + 1, covering.height + 1}};
  for (const ShownSize size : longer)
    if (shownAsOwn(size)) return size;
  return covering;
}
