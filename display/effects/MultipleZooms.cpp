#include <algorithm>

#include "display/effects/EffectPatterns.h"

// A 9 x 9 grid of small zooms advancing together: one step handles the 81 cells row by row, then yields.
// Both axes share one position, as both move by the same step.

namespace {
constexpr int GRID = 9;

struct Cell {
  int column, row;
  int cx, cy;  // top-left corner
};

template <class ZoomCell>
void forEachCell(const EffectRun& run, ZoomCell zoomCell) {
  for (int k = 0; k < GRID * GRID; ++k) {
    const int column = k % GRID, row = k / GRID;
    zoomCell(Cell{column, row, run.W / GRID * column, run.H / GRID * row});
  }
}
}  // namespace

Steps<> MultipleZoomIn(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float step = 6 * run.a;
  const int strip = WideStrip(step);
  float p = 0;
  float cw = 0, ch = 0;  // of the last cell, which decide whether the zooms have closed
  do {
    forEachCell(run, [&](const Cell& cell) {
      // The last column and row are widened to cover the remainder of an area not divisible by 9.
      float xr, yb;
      if (cell.column == GRID - 1) {
        cw = W - p - cell.cx + strip + 1;
        xr = W - p;
      } else {
        cw = W / 9.0f + strip;
        xr = W / GRID + cell.cx - p;
      }
      if (cell.row == GRID - 1) {
        ch = H - p - cell.cy + strip + 1;
        yb = H - p;
      } else {
        ch = H / 9.0f + strip;
        yb = H / GRID + cell.cy - p;
      }
      if (cw + 1 > p) {
        run.CopyInPlace(Truncated(p + cell.cx), cell.cy, strip, Truncated(ch));
        run.CopyInPlace(Truncated(xr), cell.cy, strip, Truncated(ch));
      }
      if (ch + 1 > p) {
        run.CopyInPlace(cell.cx, Truncated(p + cell.cy), Truncated(cw), strip);
        run.CopyInPlace(cell.cx, Truncated(yb), Truncated(cw), strip);
      }
    });
    co_await run.Yield();
    p = Advanced(p, step);
  } while (strip + cw / 2 + 1 > p || strip + ch / 2 + 1 > p);
}

Steps<> MultipleZoomOut(EffectRun& run) {
  const int W = run.W, H = run.H;
  const float step = 6 * run.a;
  const int strip = WideStrip(step);
  const int w9 = W / GRID, h9 = H / GRID;
  for (float p = H / 18 + 1; p > -strip; p = Advanced(p, -step)) {
    const float q = std::max(p, 0.0f);
    forEachCell(run, [&](const Cell& cell) {
      // Compared with half the whole width, not the cell's, so this holds in practice.
      if (q <= W / 2 + 1) {
        run.CopyInPlace(Truncated(q + cell.cx), Truncated(q + cell.cy), strip, Truncated(h9 - 2 * q + strip));
        run.CopyInPlace(Truncated(w9 - q + cell.cx), Truncated(q + cell.cy), strip, Truncated(h9 - 2 * q + strip));
      }
      if (q <= H / 2 + 1) {
        run.CopyInPlace(Truncated(q + cell.cx), Truncated(q + cell.cy), Truncated(w9 - 2 * q + strip), strip);
        run.CopyInPlace(Truncated(q + cell.cx), Truncated(h9 - q + cell.cy), Truncated(w9 - 2 * q + strip), strip);
      }
    });
    co_await run.Yield();
  }
  // Also fills the right and bottom remainders that the cells do not cover.
  run.CopyWholeArea();
}
