#pragma once

// Where a picture goes in its area, in the renderer's own arithmetic: ratios are stored as
// single-precision reals, each expression runs at higher precision, and a result is truncated
// toward zero where it becomes a pixel coordinate or size. That is why a 320 x 200 picture in a
// 320-wide cell is 199 rows high: 320 / 1.6f is 199.99..., not 200.

// Truncation toward zero. Values beyond the int range saturate and NaN gives 0, so degenerate
// sizes never reach undefined conversions.
int TruncateToInt(double value);

// Width over height as stored: a single-precision real.
float AspectRatio(int width, int height);

// One picture in the area (w x h): drawn at (x, y) of the area with size width x height.
struct SingleFit {
  bool scaled;  // drawn at the fit size; otherwise at its own size, centred
  bool exact;   // covers the area exactly, so the direct path needs no black fill
  int x;
  int y;
  int width;
  int height;
};

// A picture larger than the area is always shrunk, keeping its proportions; autoSize also
// enlarges a smaller one. Proportions that agree within a pixel fill the area exactly.
SingleFit FitSingle(int pictureWidth, int pictureHeight, int w, int h, bool autoSize);

// One cell of a grid or collage: the cell's rectangle and the picture's in it, both relative to
// the area's corner.
struct CellFit {
  int cellX;
  int cellY;
  int cellWidth;
  int cellHeight;
  int pictureX;
  int pictureY;
  int pictureWidth;
  int pictureHeight;
  bool needsClearing;  // the picture does not cover the whole cell
};

// Cell number cellCounter of a grid of 4 (2 x 2) or, for any other pictures value above 1, of 9
// (3 x 3). The last column and row reach the area's right and bottom edges.
CellFit FitGridCell(int pictureWidth, int pictureHeight, int w, int h, int pictures, int cellCounter);

// A collage piece: the picture at 40 % of the area's width or height, placed by two random
// values r1, r2 in 0 to 32767. The cell is the picture itself.
CellFit FitCollagePiece(int pictureWidth, int pictureHeight, int w, int h, int r1, int r2);

// The largest size a picture of its own size takes in an area w x h in the layout of `pictures`
// (as RenderState has it): the single fit, a picture in the widest and tallest grid cell, or a
// collage piece.
struct PictureExtent {
  int width;
  int height;
};
PictureExtent ShownPictureSize(int pictures, bool autoSize, int pictureWidth, int pictureHeight, int w, int h);
