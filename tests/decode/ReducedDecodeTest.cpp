#include <vector>

#include "DecodeFixture.h"
#include "PictureWriters.h"
#include "decode/BoxReduction.h"
#include "decode/DecodePicture.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/ShownSize.h"
#include "decode/WebpLoader.h"

namespace {

// A colour of its own for each pixel, so that a pixel summed in the wrong place shows.
Rgba scattered(int x, int y) {
  const uint32_t hash = (uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u) * 2654435761u;
  return Rgba{uint8_t(hash >> 24), uint8_t(hash >> 16), uint8_t(hash >> 8), 255};
}

ShownSizeOf showAt(ShownSize shown) {
  return [shown](int, int) { return shown; };
}

std::vector<uint8_t> bytesOf(const PackedDib& dib) {
  const auto block = dib.lock();
  return {block.data(), block.data() + block.size()};
}

}  // namespace

TEST(CoveringSize, TheShownSizeWithTheOtherSideTruncatedFromTheOwnProportions) {
  struct Case {
    int width, height;
    ShownSize shown, covering;
  };
  for (const Case& c : std::vector<Case>{
           {16000, 16000, {768, 768}, {768, 768}},
           {4000, 3000, {1440, 1080}, {1440, 1080}},
           {4000, 3000, {1500, 1080}, {1500, 1125}},  // the wider side decides
           {4000, 3000, {1000, 1080}, {1440, 1080}},  // the taller
           {4001, 3001, {500, 375}, {500, 375}},      // 375.03, as the layout truncates it
           {203, 157, {50, 30}, {50, 38}},            // 38.67, taller than shown
           {3000, 4000, {810, 1080}, {810, 1080}},
           {4000, 3000, {4000, 200}, {4000, 3000}},   // as wide as itself in one direction
           {4000, 3000, {6000, 4500}, {4000, 3000}},  // enlarged
           {4000, 3000, {0, 0}, {4000, 3000}},        // not known
       }) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " shown " << c.shown.width << "x"
                                    << c.shown.height);
    EXPECT_EQ(CoveringSize(c.width, c.height, c.shown), c.covering);
  }
  // Asked with the size as shown; told back as stored.
  int askedWidth = 0, askedHeight = 0;
  const ShownSizeOf shownSize = [&](int width, int height) {
    askedWidth = width, askedHeight = height;
    return ShownSize{30, 40};
  };
  EXPECT_EQ(ShownSizeAsStored(shownSize, 600, 400, true), (ShownSize{40, 30}));
  EXPECT_EQ(askedWidth, 400);
  EXPECT_EQ(askedHeight, 600);
  EXPECT_EQ(ShownSizeAsStored(shownSize, 600, 400, false), (ShownSize{30, 40}));
  EXPECT_EQ(ShownSizeAsStored({}, 600, 400, true), (ShownSize{600, 400}));
}

// Source 5 x 3 into 2 x 2: columns 0-2 and 3-4, rows 0-1 and 2. Each pixel is its box's mean,
// rounded, of the colours over black; a row never given counts as black. Rows in any order
// (interlaced passes) give the same.
TEST(BoxReduction, EachPixelIsTheMeanOfItsBoxOverBlackInEitherOrder) {
  const uint8_t rows[3][5 * 4] = {
      {10, 20, 30, 255, 20, 40, 60, 255, 30, 60, 90, 255, 200, 0, 0, 255, 100, 0, 0, 128},
      {40, 80, 120, 255, 50, 100, 150, 255, 60, 120, 180, 255, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 255, 255, 255, 255, 255, 255, 255, 255},
  };
  for (const bool anyOrder : {false, true}) {
    SCOPED_TRACE(anyOrder ? "any order" : "top-down");
    BoxReduction reduction({5, 3}, {2, 2}, anyOrder);
    ASSERT_FALSE(reduction.begin());
    if (anyOrder) {
      // The odd columns of every row, bottom row first, then the even ones.
      for (const int first : {1, 0})
        for (int y = 2; y >= 0; --y) {
          std::vector<uint8_t> pixels;
          for (int x = first; x < 5; x += 2) pixels.insert(pixels.end(), rows[y] + 4 * x, rows[y] + 4 * x + 4);
          reduction.addRow(y, pixels.data(), true, first, 2, int(pixels.size() / 4));
        }
    } else {
      for (int y = 0; y < 3; ++y) reduction.addRow(y, rows[y], true);
    }
    const Loaded l = UnpackDib(reduction.finish());
    EXPECT_EQ(l.header.biWidth, 2);
    EXPECT_EQ(l.header.biHeight, 2);
    expectNear(l.colorAt(0, 0), 35, 70, 105, 0);  // six opaque pixels
    expectNear(l.colorAt(1, 0), 63, 0, 0, 0);     // 200, 50 (100 at half), two transparent
    expectNear(l.colorAt(0, 1), 4, 5, 6, 0);      // one row
    expectNear(l.colorAt(1, 1), 255, 255, 255, 0);
  }
  // Only the first row: the box of rows 0-1 keeps half of it, the bottom row is black.
  BoxReduction cut({5, 3}, {2, 2}, false);
  ASSERT_FALSE(cut.begin());
  cut.addRow(0, rows[0], true);
  const Loaded c = UnpackDib(cut.finish());
  expectNear(c.colorAt(0, 0), 10, 20, 30, 0);
  expectNear(c.colorAt(0, 1), 0, 0, 0, 0);
  // No pixel holds more than 4096 source pixels a side, so that its sums keep to 32 bits.
  EXPECT_EQ(BoxReduction({65535, 100}, {1, 1}, false).size(), (ShownSize{16, 1}));
  EXPECT_EQ(BoxReduction({16, 16}, {16, 16}, true).depth(), 24);
  EXPECT_EQ(BoxReduction({16, 16}, {8, 8}, true).depth(), 96);
}

using ReducedDecode = DecodeTest;

// However a file lays out its pixels (interlaced passes, strips, tiles, planes, one strip,
// 16-bit samples), a reduced decode sums each pixel into the same place.
TEST_F(ReducedDecode, EveryLayoutOfPngAndTiffPixelsReducesAlike) {
  constexpr int W = 203, H = 157;
  const ShownSize shown{50, 30};
  const struct {
    const char* name;
    Bytes file;
  } files[] = {
      {"plain.png", EncodePng(W, H, PngKind::Rgb8, scattered)},
      {"interlaced.png", EncodePng(W, H, PngKind::InterlacedRgb8, scattered)},
      {"opaque.png", EncodePng(W, H, PngKind::Rgba8, scattered)},
      {"strips.tif", EncodeTiff(W, H, {.compression = TiffCompression::Lzw, .rowsPerStrip = 5}, scattered)},
      {"tiles.tif", EncodeTiff(W, H, {.compression = TiffCompression::Deflate, .tiled = true}, scattered)},
      {"planes.tif", EncodeTiff(W, H, {.tiled = true, .planes = true}, scattered)},
      {"one-strip.tif", EncodeTiff(W, H, {.rowsPerStrip = H}, scattered)},
      {"deep.tif", EncodeTiff(W, H, {.bitsPerSample = 16}, scattered)},
  };
  std::vector<uint8_t> first;
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string file = writeFile(f.name, f.file);
    const PackedDib dib = AsShown(DecodePicture(PictureKindOf(file), file, {.shownSize = showAt(shown)}), file);
    ASSERT_TRUE(dib);
    const Loaded l = UnpackDib(dib);
    EXPECT_EQ(l.header.biWidth, 50);
    EXPECT_EQ(l.header.biHeight, 38);
    if (first.empty())
      first = bytesOf(dib);
    else
      EXPECT_EQ(bytesOf(dib), first);
  }
  EXPECT_TRUE(boxes.empty());
}

// A reduced PNG that breaks off in its pixels keeps the reduced rows it had, black below; a
// reduced WebP is the library's scaling of the same size, also when that keeps one side whole.
TEST_F(ReducedDecode, ACutPngKeepsItsRowsAndWebpScalesToTheCoveringSize) {
  constexpr int W = 300, H = 600;
  // Noise keeps the compressed rows long, so the cut falls among them.
  const auto topRed = [](int x, int y) { return y < 60 ? Rgba{255, 0, 0, 255} : scattered(x, y); };
  const Bytes png = EncodePng(W, H, PngKind::Rgb8, topRed);
  const std::string cutFile = writeFile("cut.png", Bytes(png.begin(), png.end() - long(png.size() / 2)));
  const PackedDib cut = AsShown(LoadPngFile(cutFile, {.shownSize = showAt({30, 60})}), cutFile);
  ASSERT_TRUE(cut);
  const Loaded l = UnpackDib(cut);
  EXPECT_EQ(l.header.biWidth, 30);
  EXPECT_EQ(l.header.biHeight, 60);
  expectNear(l.colorAt(3, 3), 255, 0, 0, 0);
  expectNear(l.colorAt(3, 59), 0, 0, 0, 0);

  const std::string webp =
      writeFile("quadrants.webp", EncodeWebp(W, H, true, true, [](int x, int y) {
                  return x < W / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, uint8_t(y < H / 2 ? 255 : 0)};
                }));
  const Loaded w = UnpackDib(AsShown(LoadWebpFile(webp, {.shownSize = showAt({100, 100})}), webp));
  EXPECT_EQ(w.header.biWidth, 100);
  EXPECT_EQ(w.header.biHeight, 200);
  expectNear(w.colorAt(10, 10), 255, 0, 0, 1);
  expectNear(w.colorAt(90, 10), 0, 0, 255, 1);
  expectNear(w.colorAt(90, 190), 0, 0, 0, 1);

  // A layout whose rounding shows 49 x 1080 only from a width of 50: 50 x 1081 is covered by its
  // own width, one row short.
  const ShownSizeOf fromFifty = [](int width, int) { return ShownSize{width >= 50 ? 49 : 48, 1080}; };
  const std::string tall = writeFile("tall.webp", EncodeWebp(50, 1081, false, true, scattered));
  ASSERT_EQ(ReducedSize(fromFifty, 50, 1081, false), (ShownSize{50, 1080}));
  const PackedDib t = AsShown(LoadWebpFile(tall, {.shownSize = fromFifty}), tall);
  ASSERT_TRUE(t);
  EXPECT_EQ(UnpackDib(t).header.biWidth, 50);
  EXPECT_EQ(UnpackDib(t).header.biHeight, 1080);
  EXPECT_TRUE(boxes.empty());
}

// libheif and libjxl decode at full size only: their rows are reduced as they are packed, the
// same reduction as a PNG's (a lossless JPEG XL picture gives the PNG's bytes), in the child
// under the ceiling as here, and the child's parent holds only the reduced picture.
TEST_F(ReducedDecode, HeifAndJpegXlPicturesArePackedReduced) {
  constexpr int W = 203, H = 157;
  const ShownSize shown{50, 30};
  const std::string png = writeFile("plain.png", EncodePng(W, H, PngKind::Rgb8, scattered));
  const std::vector<uint8_t> expected = bytesOf(LoadPngFile(png, {.shownSize = showAt(shown)}).takePicture());
  ASSERT_FALSE(expected.empty());
  const std::string jxl = writeFile("lossless.jxl", EncodeJxl(W, H, {}, scattered));
  for (const bool underCeiling : {false, true}) {
    SCOPED_TRACE(underCeiling ? "in the child" : "here");
    EXPECT_EQ(bytesOf(DecodePicture(PictureKind::Jxl, jxl, {.shownSize = showAt(shown), .underCeiling = underCeiling})
                          .takePicture()),
              expected);
  }

  // A JPEG XL file that breaks off gives, reduced, what libjxl can show of the part it has: its
  // coarse layer where the rest is missing.
  constexpr int Tall = 400;
  const auto bands = [](int x, int y) {
    if (y < Tall / 2) return Rgba{255, 0, 0, 255};
    return (x + y) % 7 == 0 ? Rgba{0, 0, 200, 255} : Rgba{0, 0, 255, 255};
  };
  const Bytes lossy = EncodeJxl(W, Tall, {.lossless = false}, bands);
  const std::string cutFile = writeFile("cut.jxl", Bytes(lossy.begin(), lossy.end() - long(lossy.size() / 3)));
  const Loaded cut = UnpackDib(AsShown(LoadJxlFile(cutFile, {.shownSize = showAt({50, 100})}), cutFile));
  EXPECT_EQ(cut.header.biWidth, 50);
  EXPECT_EQ(cut.header.biHeight, 100);
  expectNear(cut.colorAt(25, 5), 255, 0, 0, 40);
  expectNear(cut.colorAt(25, 90), 0, 0, 250, 40);

  const auto quadrants = [](int x, int y) {
    if (y < H / 2) return x < W / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    return x < W / 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
  };
  const std::string heic = writeFile("quadrants.heic", EncodeHeif(W, H, HeifCodec::Hevc, false, quadrants));
  const Loaded h = UnpackDib(AsShown(DecodePicture(PictureKind::Heif, heic, {.shownSize = showAt(shown)}), heic));
  EXPECT_EQ(h.header.biWidth, 50);
  EXPECT_EQ(h.header.biHeight, 38);
  expectNear(h.colorAt(5, 5), 255, 0, 0, 40);
  expectNear(h.colorAt(45, 5), 0, 255, 0, 40);
  expectNear(h.colorAt(5, 33), 0, 0, 255, 40);
  expectNear(h.colorAt(45, 33), 255, 255, 255, 40);
  EXPECT_TRUE(boxes.empty());
}
