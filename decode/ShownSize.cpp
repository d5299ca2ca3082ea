#include "decode/ShownSize.h"

#include <cstdint>

ShownSize ShownSizeAsStored(const ShownSizeOf& shownSize, int width, int height, bool quarterTurn) {
  if (!shownSize) return {width, height};
  if (!quarterTurn) return shownSize(width, height);
  const ShownSize shown = shownSize(height, width);
  return {shown.height, shown.width};
}

ShownSize CoveringSize(int width, int height, ShownSize shown) {
  if (shown.width <= 0 || shown.height <= 0 || shown.width >= width || shown.height >= height) return {width, height};
  // The larger of the two ratios shown / own decides; the products compare them exactly.
  const auto roundedUp = [](int64_t numerator, int64_t denominator) {
    return static_cast<int>((numerator + denominator - 1) / denominator);
  };
  if (int64_t{shown.width} * height >= int64_t{shown.height} * width)
    return {shown.width, roundedUp(int64_t{height} * shown.width, width)};
  return {roundedUp(int64_t{width} * shown.height, height), shown.height};
}
