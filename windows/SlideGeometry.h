#pragma once

// The sizes and zones of a slide window, apart from any window: its first picture-area size,
// the 4:3 correction of a resized client, and what a click in full screen does.

struct ClientSize {
  int width = 0;
  int height = 0;
  bool operator==(const ClientSize&) const = default;
};

// The picture area a first slide window gets on a screen whose right edge is `screenWidth`.
ClientSize PictureAreaForScreenWidth(int screenWidth);

// The same area made small enough, keeping its 4:3 shape, that a window of it with `extraHeight`
// rows of frame and button bar stands on a screen of `screenHeight` rows from row `top`: the
// sizes by width were chosen for 4:3 screens, and would leave a wide laptop screen's window
// hanging off its bottom edge.
ClientSize PictureAreaFittingScreen(ClientSize area, int screenHeight, int top, int extraHeight);

// The client after a normal resize, corrected to the 4:3 shape: the ratio is the
// single-precision 4/3 and w / h is compared in single precision, so a client whose shape
// rounds to 4/3 is left alone; the shortened side is truncated.
ClientSize AspectCorrected(ClientSize client);

enum class FullScreenClick { Previous, Next, Goto, Restore };

// Where a click at client (x, y) falls in full screen: within 10 pixels of the left or the
// right edge, within the top 10 rows of the picture area (which starts at `pictureTop`),
// or elsewhere. The differences are taken as unsigned 16-bit values, so a click left of or
// above the area falls outside the edge zones.
FullScreenClick FullScreenClickAt(int x, int y, int clientWidth, int pictureTop);
