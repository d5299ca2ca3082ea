#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "RenderFixture.h"
#include "decode/DecodePicture.h"
#include "display/render/PictureLayout.h"
#include "display/render/Renderer.h"
#include "platform/system/Random.h"

namespace {

// The picture area lies at (30, 40) of a 700 x 520 window, 640 x 480.
constexpr int AreaX = 30, AreaY = 40, AreaW = 640, AreaH = 480;

// A smooth picture larger than the area, of proportions that no reduction keeps exactly: red
// across, green down, blue everywhere, so that no pixel of it is black.
constexpr int W = 1100, H = 700;
Rgba smooth(int x, int y) { return {uint8_t(x * 255 / (W - 1)), uint8_t(y * 255 / (H - 1)), 200, 255}; }
// The most a channel changes from one source pixel to the next.
constexpr double Slope = 255.0 / (H - 1);

struct Layout {
  const char* name;
  int pictures;
  bool autoSize;
};

// The window after `layout` has drawn the picture of `file` into each of its cells (one for a
// single picture or a collage piece, 4 or 9 for a grid), decoded at its own size or, with
// `reduced`, at the size the layout shows it at.
std::vector<uint32_t> drawn(const std::string& file, const Layout& layout, bool reduced) {
  RecordedWindow window;
  RenderState state;
  state.Pictures = layout.pictures;
  state.AutoSize = layout.autoSize;
  FakeCalls calls;
  const ShownSizeOf shownSize = [&layout](int width, int height) {
    const PictureExtent shown = ShownPictureSize(layout.pictures, layout.autoSize, width, height, AreaW, AreaH);
    return ShownSize{shown.width, shown.height};
  };
  SRand(7);
  for (int turn = 0; turn < std::max(layout.pictures, 1); ++turn) {
    DecodeResult decoded = DecodePicture(PictureKindOf(file), file, {.shownSize = reduced ? shownSize : ShownSizeOf()});
    PackedDib dib = decoded.takePicture();
    EXPECT_TRUE(dib);
    EXPECT_TRUE(RenderPicture(state, calls, window.dc, AreaX, AreaY, dib, AreaW, AreaH));
  }
  std::vector<uint32_t> pixels;
  for (int y = 0; y < window.surface.height(); ++y)
    for (int x = 0; x < window.surface.width(); ++x) pixels.push_back(window.surface.pixel(x, y));
  return pixels;
}

}  // namespace

// A picture decoded reduced to the size a layout shows it at is drawn as its full decode is
// drawn by the renderer's nearest-pixel stretch, within the difference of the filters: the
// reduction averages the box of source pixels a shown pixel stands for (PNG and TIFF an
// area-averaging box, WebP its library's area-averaging rescaler, JPEG its scaled DCT) where the
// stretch takes one of them. On a picture whose channels change by at most `Slope` a source
// pixel, a shown pixel of a reduction standing for `ratio` source pixels a side differs from the
// stretched one by at most two shown pixels' worth of that change and the rounding of both.
// PNG, TIFF and WebP pictures are drawn in the same place at the same size (ReducedSize); a
// JPEG's eighths keep its proportions only within a pixel, which may move a picture's edge by a
// pixel: a row and a column of each picture at most.
TEST(ReducedDecode, DrawsAsTheFullDecodeStretchedByTheRenderer) {
  QTemporaryDir dir;
  const auto write = [&dir](const char* name, const Bytes& bytes) {
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  };
  // A JPEG's own size and its scaled decode also differ by the rounding of its compression.
  const struct {
    std::string path;
    int lossy;  // levels the compression adds
  } files[] = {
      {write("plain.png", EncodePng(W, H, PngKind::Rgb8, smooth)), 0},
      {write("interlaced.png", EncodePng(W, H, PngKind::InterlacedRgb8, smooth)), 0},
      {write("tiles.tif", EncodeTiff(W, H, {.compression = TiffCompression::Lzw, .tiled = true}, smooth)), 0},
      {write("lossless.webp", EncodeWebp(W, H, true, false, smooth)), 0},
      {write("photo.jpg", CompressJpeg(W, H, false,
                                       [](int x, int y) {
                                         const Rgba c = smooth(x, y);
                                         return Rgb{c.r, c.g, c.b};
                                       })),
       2},
  };
  const Layout layouts[] = {
      {"shrunk to fit", 1, false}, {"enlarged to fit", 1, true}, {"4 pictures", 4, false},
      {"9 pictures", 9, false},    {"collage", 0, false},
  };
  for (const Layout& layout : layouts) {
    const PictureExtent shown = ShownPictureSize(layout.pictures, layout.autoSize, W, H, AreaW, AreaH);
    const double ratio = double(W) / shown.width;
    const int tolerance = int(std::ceil(2 * Slope * ratio)) + 2;
    const int cells = std::max(layout.pictures, 1);
    for (const auto& [file, lossy] : files) {
      SCOPED_TRACE(testing::Message() << layout.name << ", " << file.substr(file.rfind('/') + 1));
      const std::vector<uint32_t> full = drawn(file, layout, false);
      const std::vector<uint32_t> reduced = drawn(file, layout, true);
      ASSERT_EQ(full.size(), reduced.size());
      int worst = 0, onlyOne = 0;
      for (std::size_t i = 0; i < full.size(); ++i) {
        const uint32_t a = full[i], b = reduced[i];
        if ((a == 0) != (b == 0)) {
          ++onlyOne;
          continue;
        }
        for (const int shift : {0, 8, 16})
          worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
      }
      EXPECT_LE(worst, tolerance + lossy);
      EXPECT_LE(onlyOne, lossy ? cells * (shown.width + shown.height) : 0);
    }
  }
}
