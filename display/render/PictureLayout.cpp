/*
 * Computes where and how large a picture is drawn, without touching any state. The fits compare
 * the picture's width with its height times the area's ratio to find the limiting side, set that
 * side to the limit and derive the other from the picture's own ratio. Heights must not be zero,
 * or the ratios become infinite or NaN; TruncateToInt still turns those into defined ints.
 */
#include "display/render/PictureLayout.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/system/Random.h"

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  // The lower bound is -INT_MAX, not INT_MIN, so that std::abs of any result is defined.
  if (value <= -static_cast<double>(INT_MAX)) return -INT_MAX;
  return static_cast<int>(value);
}

float AspectRatio(int width, int height) { return static_cast<float>(width) / static_cast<float>(height); }

SingleFit FitSingle(int pictureWidth, int pictureHeight, int w, int h, bool autoSize) {
  const double A = AspectRatio(w, h);
  const double P = AspectRatio(pictureWidth, pictureHeight);
  SingleFit fit{false, false, 0, 0, w, h};

  // Truncation makes a difference of less than 2 pixels count as equal. For 320 x 200 in 640 x 480
  // it is 266.67 - 320, so -53: the width limits, the height becomes 640 / 1.6f = 399 and y is
  // (480 - 399) / 2 = 40.
  const int excess = TruncateToInt(pictureHeight * A - pictureWidth);
  if (std::abs(excess) <= 1) {
    fit.exact = true;
  } else if (pictureWidth >= pictureHeight * A) {
    fit.height = TruncateToInt(w / P);
  } else {
    fit.width = TruncateToInt(h * P);
  }

  if (autoSize || pictureHeight > h || pictureWidth > w) {
    fit.scaled = true;
  } else {
    // The fit computed above is dropped here, so exact must be decided again for the picture's own
    // size.
    fit.exact = pictureWidth == w && pictureHeight == h;
    fit.width = pictureWidth;
    fit.height = pictureHeight;
  }
  fit.x = (w - fit.width) / 2;
  fit.y = (h - fit.height) / 2;
  return fit;
}

CellFit FitGridCell(int pictureWidth, int pictureHeight, int w, int h, int pictures, int cellCounter) {
  const int g = pictures == 4 ? 2 : 3;
  const double A = AspectRatio(w, h);
  const double P = AspectRatio(pictureWidth, pictureHeight);
  const int ch = TruncateToInt(static_cast<double>(h) / g);
  const int cw = TruncateToInt(static_cast<double>(w) / g);

  CellFit cell{};
  if (pictureWidth >= pictureHeight * A) {
    cell.pictureWidth = cw;
    cell.pictureHeight = std::abs(TruncateToInt(cw / P));
  } else {
    cell.pictureHeight = ch;
    cell.pictureWidth = std::abs(TruncateToInt(ch * P));
  }

  const int column = cellCounter % g;
  const int row = cellCounter / g;
  cell.cellX = column * cw;
  cell.cellY = row * ch;
  cell.cellWidth = cw;
  cell.cellHeight = ch;
  // The last column takes what the division left over: 100 pixels in 3 columns give widths of 33,
  // 33 and 34. The picture is widened along with it only if it filled the column.
  if (column == g - 1) {
    if (cell.pictureWidth == cw) cell.pictureWidth = w - cell.cellX;
    cell.cellWidth = w - cell.cellX;
  }
  if (row == g - 1) {
    if (cell.pictureHeight == ch) cell.pictureHeight = h - cell.cellY;
    cell.cellHeight = h - cell.cellY;
  }

  cell.pictureX = cell.cellX;
  if (cell.pictureWidth < cell.cellWidth) cell.pictureX += (cell.cellWidth - cell.pictureWidth) / 2;
  cell.pictureY = cell.cellY;
  if (cell.pictureHeight < cell.cellHeight) cell.pictureY += (cell.cellHeight - cell.pictureHeight) / 2;
  cell.needsClearing = cell.pictureWidth != cell.cellWidth || cell.pictureHeight != cell.cellHeight;
  return cell;
}

CellFit FitCollagePiece(int pictureWidth, int pictureHeight, int w, int h, int r1, int r2) {
  const double A = AspectRatio(w, h);
  const double P = AspectRatio(pictureWidth, pictureHeight);

  CellFit cell{};
  if (pictureWidth >= pictureHeight * A) {
    cell.pictureWidth = TruncateToInt(w * 40.0 / 100.0);
    cell.pictureHeight = std::abs(TruncateToInt(cell.pictureWidth / P));
  } else {
    cell.pictureHeight = TruncateToInt(h * 40.0 / 100.0);
    cell.pictureWidth = std::abs(TruncateToInt(cell.pictureHeight * P));
  }
  cell.cellWidth = cell.pictureWidth;
  cell.cellHeight = cell.pictureHeight;
  // The product is 64-bit because a wide area overflows an int: 70000 * 32767 is above INT_MAX.
  cell.cellX = cell.pictureX = static_cast<int>(int64_t{w - cell.pictureWidth} * r1 / RAND_LIMIT);
  cell.cellY = cell.pictureY = static_cast<int>(int64_t{h - cell.pictureHeight} * r2 / RAND_LIMIT);
  cell.needsClearing = false;
  return cell;
}

// The zeros passed for a collage piece affect its position, not its size.
PictureExtent ShownPictureSize(int pictures, bool autoSize, int pictureWidth, int pictureHeight, int w, int h) {
  if (pictures == 1) {
    const SingleFit fit = FitSingle(pictureWidth, pictureHeight, w, h, autoSize);
    return {fit.width, fit.height};
  }
  // The last cell reaches the area's right and bottom edges, so it is the largest.
  const CellFit cell = pictures > 1 ? FitGridCell(pictureWidth, pictureHeight, w, h, pictures, pictures == 4 ? 3 : 8)
                                    : FitCollagePiece(pictureWidth, pictureHeight, w, h, 0, 0);
  return {cell.pictureWidth, cell.pictureHeight};
}
