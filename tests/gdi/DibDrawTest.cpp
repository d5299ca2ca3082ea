/*
 * Draws packed DIBs, most of them built in memory, onto small canvases and compares the result
 * pixel by pixel with tables written by hand, with a formula or with a larger drawing. Most tests
 * go through stretch, which hands StretchDIBits a block with no spare bytes; canvases start out as
 * Paper, so pixels left undrawn can be told from drawn ones. The cases run from scaling, clipping
 * and mirroring over pixel formats and run-length streams to malformed headers. The last two tests
 * read BMP files from a suite on disk and skip themselves when it is absent.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Canvas.h"
#include "DibBuilder.h"
#include "support/BmpSuite.h"

namespace {

// Draws from a copy of exactly the block's size, so that a sanitizer sees any read past it.
int stretch(Canvas& canvas, const TestDib& dib, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  const std::vector<uint8_t> exact(dib.block.begin(), dib.block.end());
  // The result passed on counts rows of the source, not of the target: a picture of 2 rows
  // enlarged to 4 gives 2, and a refused block gives 0.
  return StretchDIBits(canvas.dc, x, y, w, h, sx, sy, sw, sh, exact, dib.bitsOffset, DIB_RGB_COLORS, SRCCOPY);
}

using Rows = std::vector<std::vector<uint32_t>>;
// Six colours that differ from each other and from Paper, each with three different bytes, so that
// a swapped channel shows as well as a misplaced pixel.
constexpr uint32_t A = 0x102030, B = 0x405060, C = 0x708090, D = 0xA0B0C0, E = 0xD0E0F0, F = 0xFF0001;

}  // namespace

TEST(StretchDIBits, RepeatsRowsAndColumnsWhenEnlargingAndDropsThemWhenShrinking) {
  const TestDib dib = rgb24Dib(3, {{A, B, C}, {D, E, F}});
  Canvas big(6, 4);
  // At twice the size each source pixel covers a 2 × 2 square.
  EXPECT_EQ(stretch(big, dib, 0, 0, 6, 4, 0, 0, 3, 2), 2);
  EXPECT_EQ(big.rows(), (Rows{{A, A, B, B, C, C}, {A, A, B, B, C, C}, {D, D, E, E, F, F}, {D, D, E, E, F, F}}));

  const TestDib wide = rgb24Dib(6, {{A, B, C, D, E, F}, {F, E, D, C, B, A}, {A, A, B, B, C, C}, {D, D, D, E, E, E}});
  Canvas small(3, 2);
  // A target pixel takes the source pixel under its centre. With 6 columns shown in 3, target
  // column 0 takes (2·0 + 1)·6 / (2·3) = 1, and the next two take 3 and 5. Of the rows, 1 and 3
  // from the top remain: F E D C B A gives E C A, and D D D E E E gives D E E.
  stretch(small, wide, 0, 0, 3, 2, 0, 0, 6, 4);
  EXPECT_EQ(small.rows(), (Rows{{E, C, A}, {D, E, E}})) << "every other row and column, the second of each pair";
}

TEST(StretchDIBits, WideRowsTakeTheNearestColumnAtEveryScale) {
  // Rows long enough for the fast paths of each scale, and of a width whose last pixels lie
  // against the row's end.
  constexpr int Width = 203;
  std::vector<std::vector<uint32_t>> picture(2, std::vector<uint32_t>(Width));
  // No two pixels are alike, so a wrong column or row cannot go unnoticed: the red byte holds the
  // row, the lower two the column. The largest lower value, 0x0101 · 202 + 1 = 51915, stays below
  // 0x10000 and never carries into the row's byte.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < Width; ++x) picture[y][x] = 0x010000 * y + 0x0101 * x + 1;
  const TestDib dib = rgb24Dib(Width, picture);
  // One width at the picture's own size, seven that shrink it, one that enlarges it and two that
  // mirror it, one of them by less than half and the other by more.
  for (int shown : {203, 190, 150, 101, 73, 64, 57, 40, 300, -73, -150}) {
    const int length = std::abs(shown);
    Canvas canvas(length, 2);
    // A negative width runs left from its starting x, so the mirrored drawing begins at the
    // canvas's right edge to cover columns 0 to length - 1.
    stretch(canvas, dib, shown < 0 ? length : 0, 0, shown, 2, 0, 0, Width, 2);
    for (int x = 0; x < length; ++x) {
      // Counts the pixel from the edge where the drawing starts, which for a mirrored one is the
      // right edge.
      const int u = shown < 0 ? length - 1 - x : x;
      // Centre of target pixel u, scaled to the picture and rounded down. Shown 101 wide, pixel 0
      // takes 203 / 202 = 1 and pixel 100 takes 201 · 203 / 202 = 201, so both outermost columns,
      // 0 and 202, are dropped.
      const int column = (2 * u + 1) * Width / (2 * length);
      for (int y = 0; y < 2; ++y)
        ASSERT_EQ(canvas.bitmap.pixel(x, y), picture[y][column]) << "shown " << shown << ", pixel " << x << "," << y;
    }
  }
}

TEST(StretchDIBits, ClippingKeepsEachVisiblePixelWhereTheWholeDrawingPutsIt) {
  std::vector<std::vector<uint32_t>> picture(5, std::vector<uint32_t>(7));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) picture[y][x] = 0x010000 * y + x;
  const TestDib dib = rgb24Dib(7, picture);
  // Own size, enlarged, shrunk, and enlarged with one axis mirrored at a time.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{7, 5}, {17, 11}, {4, 3}, {-17, 11}, {17, -11}}) {
    Canvas whole(80, 80);  // holds every drawing whole, at (30, 30)
    stretch(whole, dib, 30, 30, w, h, 0, 0, 7, 5);
    // Positions that cut the drawing at different edges of the 6 × 5 canvas. Some show pixels only
    // when mirrored: at x = 10 a width of 17 lies outside, while -17 covers columns -7 to 9. At x
    // = -30 nothing is visible for any of the sizes, and the canvas must stay paper.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-5, -4}, {3, 7}, {-30, 6}, {10, -1}, {-14, -9}}) {
      Canvas part(6, 5);
      stretch(part, dib, x, y, w, h, 0, 0, 7, 5);
      // Pixel (i, j) lies (i - x, j - y) from the drawing's origin, and the same step from (30,
      // 30) finds its twin on the whole canvas. For x = -30 and i = 5 that is column 65, still
      // within the 80.
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
          ASSERT_EQ(part.bitmap.pixel(i, j), whole.bitmap.pixel(i - x + 30, j - y + 30))
              << w << "x" << h << " at " << x << "," << y << ", pixel " << i << "," << j;
    }
  }
}

TEST(StretchDIBits, NegativeExtentsMirrorAndSourceRectanglesStartAtTheLowerLeft) {
  const TestDib bottomUp = rgb24Dib(3, {{A, B, C}, {D, E, F}});
  const TestDib topDown = rgb24Dib(3, {{A, B, C}, {D, E, F}}, true);
  Canvas mirrored(3, 2);
  // The target starts at x = 3 and runs left over columns 2, 1 and 0, so each row appears reversed
  // while the order of the rows stays.
  stretch(mirrored, bottomUp, 3, 0, -3, 2, 0, 0, 3, 2);
  EXPECT_EQ(mirrored.rows(), (Rows{{C, B, A}, {F, E, D}}));

  // The same source rectangle, columns 1 and 2 of row 0, is taken from both storage orders; only
  // the meaning of row 0 differs.
  Canvas bottomRow(2, 1), topRow(2, 1);
  stretch(bottomRow, bottomUp, 0, 0, 2, 1, 1, 0, 2, 1);
  stretch(topRow, topDown, 0, 0, 2, 1, 1, 0, 2, 1);
  EXPECT_EQ(bottomRow.rows(), (Rows{{E, F}})) << "row 0 of a bottom-up picture is its bottom row";
  EXPECT_EQ(topRow.rows(), (Rows{{B, C}})) << "row 0 of a top-down picture is its top row";

  Canvas outside(4, 2);
  // The source rectangle begins one column left of the picture. At one to one, target column 0
  // falls on source column -1 and stays paper, and columns 1 to 3 take source columns 0 to 2; the
  // picture is not stretched to fill the gap.
  stretch(outside, bottomUp, 0, 0, 4, 2, -1, 0, 4, 2);
  EXPECT_EQ(outside.rows(), (Rows{{Paper, A, B, C}, {Paper, D, E, F}})) << "no pixels beyond the picture";
}

TEST(SetDIBitsToDevice, DrawsOneToOneOnlyTheRowsTheBitsHold) {
  const TestDib dib = rgb24Dib(3, {{A, B, C}, {D, E, F}, {C, A, B}, {F, D, E}});
  Canvas whole(3, 4);
  EXPECT_EQ(SetDIBitsToDevice(whole.dc, 0, 0, 3, 4, 0, 0, 0, 4, dib.block, dib.bitsOffset, DIB_RGB_COLORS), 4);
  EXPECT_EQ(whole.rows(), (Rows{{A, B, C}, {D, E, F}, {C, A, B}, {F, D, E}}));

  // A band of two rows: rows 1 and 2 counted from the bottom, so the bits start at the second row in memory.
  const TestDib band{dib.block, dib.bitsOffset + 12};
  Canvas part(3, 4);
  // Start row 1 and a count of 2 say which picture rows the bits hold, while the target is still
  // laid out for all four. The offset of 12 skips one stored row, 9 bytes of pixels and 3 of
  // padding. Picture rows 1 and 2 from the bottom land on canvas rows 2 and 1, the others stay
  // paper, and the result is the 2 rows supplied.
  EXPECT_EQ(SetDIBitsToDevice(part.dc, 0, 0, 3, 4, 0, 0, 1, 2, band.block, band.bitsOffset, DIB_RGB_COLORS), 2);
  EXPECT_EQ(part.rows(), (Rows{{Paper, Paper, Paper}, {D, E, F}, {C, A, B}, {Paper, Paper, Paper}}));

  Canvas corner(2, 2);
  SetDIBitsToDevice(corner.dc, -1, 0, 3, 2, 0, 1, 0, 4, dib.block, dib.bitsOffset, DIB_RGB_COLORS);
  EXPECT_EQ(corner.rows(), (Rows{{E, F}, {A, B}})) << "source rows 1 and 2 from the bottom, shifted one left";
}

TEST(DibDrawing, ConvertsEveryPixelFormat) {
  const uint32_t red = 0xFF0000, blue = 0x0000FF, grey = 0x808080;
  struct Case {
    const char* name;
    TestDib dib;
    std::vector<uint32_t> expected;  // the single row of the picture
  };
  // Expected values worked out by hand. Bits and nibbles are read from the high end: 0x21 gives
  // index 2, then 1. An index beyond the table gives black. Narrow channels widen to the full
  // range: in 5-6-5, 0x8410 holds 16, 32, 16, which become 0x84, 0x82, 0x84. The 10-bit fields are
  // read from 0x004FFFFF: red is 4 of 1023 and becomes 1, green and blue are full. The fourth byte
  // of a plain 32-bit pixel does not reach the result.
  std::vector<Case> cases = {
      {"1 bit",
       infoDib(9, 1, 1, 0, {red, blue}, {0b10110000, 0b10000000, 0, 0}),
       {blue, red, blue, blue, red, red, red, red, blue}},
      {"4 bits", infoDib(3, 1, 4, 0, {red, blue, grey}, {0x21, 0x00, 0, 0}), {grey, blue, red}},
      {"8 bits, index past the table", infoDib(2, 1, 8, 0, {red, blue}, {1, 7, 0, 0}), {blue, 0}},
      {"16 bits 5-5-5", infoDib(2, 1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00}), {red, blue}},
      {"16 bits 5-6-5",
       infoDib(2, 1, 16, 3, {}, {0xE0, 0x07, 0x10, 0x84}, {0xF800, 0x07E0, 0x001F}),
       {0x00FF00, 0x848284}},
      {"24 bits, a row without padding at the end of the block",
       infoDib(4, 1, 24, 0, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
       {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
      {"32 bits", infoDib(1, 1, 32, 0, {}, {0x03, 0x02, 0x01, 0xFF}), {0x010203}},
      {"32 bits, 10-bit fields",
       infoDib(1, 1, 32, 3, {}, {0xFF, 0xFF, 0x4F, 0x00}, {0x3FF00000, 0x000FFC00, 0x000003FF}),
       {0x01FFFF}},
  };
  for (const Case& c : cases) {
    Canvas canvas(static_cast<int>(c.expected.size()), 1);
    EXPECT_EQ(stretch(canvas, c.dib, 0, 0, canvas.bitmap.width(), 1, 0, 0, canvas.bitmap.width(), 1), 1) << c.name;
    EXPECT_EQ(canvas.rows(), (Rows{c.expected})) << c.name;
  }

  // A core header: 16-bit sizes, 1 bit per pixel, two 3-byte table entries.
  std::vector<uint8_t> core = {12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 1, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x40, 0, 0, 0};
  Canvas canvas(2, 1);
  // The bits start at 18: 12 bytes of header and two table entries of 3 bytes, stored blue first.
  // The top two bits of 0x40 are 0 and 1, so the pixels show entry 0 and then entry 1.
  StretchDIBits(canvas.dc, 0, 0, 2, 1, 0, 0, 2, 1, core, 18, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(canvas.rows(), (Rows{{0x302010, 0x605040}}));
}

TEST(DibDrawing, RunLengthPicturesLeaveSkippedPixelsAlone) {
  // 4 × 3 RLE8, bottom row first: a run of 3, end of line; a delta (2, 1) from (0, 1) to (2, 2),
  // an absolute run of 2; end of picture. Row 1 and the start of row 2 stay undefined.
  const std::vector<uint8_t> rle8 = {3, 1, 0, 0, 0, 2, 2, 1, 0, 3, 2, 1, 2, 0, 0, 1};
  // The absolute run lists three indexes, 2, 1, 2, and a padding byte that keeps the stream on
  // 16-bit units. It starts at column 2 of a row 4 wide, so only the first two have a place and
  // the top row ends in C, B.
  const TestDib dib8 = infoDib(4, 3, 8, 1, {A, B, C}, rle8);
  Canvas canvas(4, 3);
  stretch(canvas, dib8, 0, 0, 4, 3, 0, 0, 4, 3);
  EXPECT_EQ(canvas.rows(), (Rows{{Paper, Paper, C, B}, {Paper, Paper, Paper, Paper}, {B, B, B, Paper}}));

  Canvas enlarged(8, 6);
  // Skipped pixels have to stay untouched when scaled as well: each one leaves a 2 × 2 square of
  // paper.
  stretch(enlarged, dib8, 0, 0, 8, 6, 0, 0, 4, 3);
  EXPECT_EQ(enlarged.rows()[0], (std::vector<uint32_t>{Paper, Paper, Paper, Paper, C, C, B, B}));
  EXPECT_EQ(enlarged.rows()[5], (std::vector<uint32_t>{B, B, B, B, B, B, Paper, Paper}));

  // RLE4: a run of 5 alternating colours 1 and 2, then an absolute run of 3 (0, 2, 1); a cut after it.
  const std::vector<uint8_t> rle4 = {5, 0x12, 0, 3, 0x02, 0x10, 0, 0};
  const TestDib dib4 = infoDib(9, 1, 4, 2, {A, B, C}, rle4);
  Canvas row(9, 1);
  // The ninth pixel has no data and stays paper. The stream stops after an end of line, without an
  // end-of-picture code, and what was decoded is still drawn.
  stretch(row, dib4, 0, 0, 9, 1, 0, 0, 9, 1);
  EXPECT_EQ(row.rows(), (Rows{{B, C, B, C, B, A, C, B, Paper}}));

  // The stream breaks off inside a delta, after the first of its two distances. The run of three
  // before it must still appear in the bottom row.
  const TestDib cut = infoDib(4, 3, 8, 1, {A, B, C}, {3, 1, 0, 0, 0, 2, 2});
  Canvas partial(4, 3);
  stretch(partial, cut, 0, 0, 4, 3, 0, 0, 4, 3);
  EXPECT_EQ(partial.rows()[2], (std::vector<uint32_t>{B, B, B, Paper})) << "a cut picture draws what it holds";
}

TEST(DibDrawing, DrawsNothingForBlocksItCannotTrust) {
  const TestDib good = rgb24Dib(2, {{A, B}, {C, D}});
  // Copies the good DIB and overwrites four header bytes: offset 0 is the header size, 4 the
  // width, 8 the height, 12 the planes and the bit count together, 16 the compression.
  auto withHeader = [&](std::size_t at, uint32_t value) {
    TestDib dib = good;
    std::memcpy(dib.block.data() + at, &value, 4);
    return dib;
  };
  TestDib shortRows = good;
  // The byte removed is mere padding, since 2 pixels fill 6 of a row's 8 bytes. The block is
  // refused all the same: a row counts with its padding.
  shortRows.block.pop_back();
  const TestDib shortTable = [] {
    TestDib dib = infoDib(2, 1, 8, 0, {A, B}, {0, 1, 0, 0});
    // Header, table and bits take 40 + 8 + 4 bytes. Cutting at 44 leaves one of the two table
    // entries, and the bits offset of 48 then lies past the end too.
    dib.block.resize(44);
    return dib;
  }();
  struct Case {
    const char* name;
    TestDib dib;
  };
  // Apart from the cut blocks and the RLE one, each case changes a single value of the good DIB.
  // In the bit count case the low half keeps 1 plane and the high half becomes 2 bits. The huge
  // width needs more than 32 bits for the size of a row, so arithmetic that wraps could make it
  // seem to fit.
  const std::vector<Case> cases = {
      {"rows past the block", shortRows},
      {"bits offset past the block", {good.block, good.block.size() + 1}},
      {"header size below 40", withHeader(0, 16)},
      {"header size past the block", withHeader(0, 4000)},
      {"zero width", withHeader(4, 0)},
      {"negative width", withHeader(4, static_cast<uint32_t>(-2))},
      {"zero height", withHeader(8, 0)},
      {"2 bits per pixel", withHeader(12, 1 | (2 << 16))},
      {"JPEG compression", withHeader(16, 4)},
      {"RLE8 on 24 bits", withHeader(16, 1)},
      {"top-down RLE", infoDib(2, -1, 8, 1, {A}, {2, 0, 0, 1})},
      {"colour table past the block", shortTable},
      {"huge picture", withHeader(4, 0x7FFFFFFF)},
  };
  // Both drawing calls must refuse the block, and the canvas is compared after them, so a call
  // that returns 0 but has drawn something fails too.
  for (const Case& c : cases) {
    Canvas canvas(2, 2);
    EXPECT_EQ(stretch(canvas, c.dib, 0, 0, 2, 2, 0, 0, 2, 2), 0) << c.name;
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc, 0, 0, 2, 2, 0, 0, 0, 2, c.dib.block, c.dib.bitsOffset, DIB_RGB_COLORS), 0)
        << c.name;
    EXPECT_EQ(canvas.rows(), (Rows{{Paper, Paper}, {Paper, Paper}})) << c.name;
  }
  Canvas canvas(2, 2);
  // The block is the good one here; DIB_PAL_COLORS alone makes the call give 0.
  EXPECT_EQ(StretchDIBits(canvas.dc, 0, 0, 2, 2, 0, 0, 2, 2, good.block, good.bitsOffset, DIB_PAL_COLORS, SRCCOPY), 0);
}

namespace {

// A BMP file's packed DIB, exactly the size of the file's body, and the pixel offset the file names.
struct FileDib {
  std::vector<uint8_t> block;
  std::size_t bitsOffset = 0;
};

FileDib readBmp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  FileDib dib;
  // A file too short for the 14-byte file header gives an empty block.
  if (file.size() < 14) return dib;
  uint32_t offBits;
  std::memcpy(&offBits, file.data() + 10, 4);
  dib.block.assign(file.begin() + 14, file.end());
  // The file counts the pixel offset from its own start, the block begins 14 bytes later: 54
  // becomes 40. An offset below 14 would wrap around when subtracted, so it becomes 0.
  dib.bitsOffset = offBits >= 14 ? offBits - 14 : 0;
  return dib;
}

}  // namespace

TEST(DibDrawing, DrawsTheWellFormedSuiteLikeItsReferences) {
  if (!std::filesystem::exists(BmpSuite / "reference-map.txt")) GTEST_SKIP() << "no bmpsuite under " << BmpSuite;
  const auto references = BmpSuiteReferences();
  // With no references the loop below would check nothing and the test would pass.
  ASSERT_FALSE(references.empty());
  for (const auto& [bmp, png, reference] : references) {
    const FileDib dib = readBmp(BmpSuite / bmp);
    ASSERT_FALSE(reference.isNull()) << png;
    // Widened 16-bit channels may round either way.
    const int tolerance = bmp.find("rgb16") != std::string::npos ? 1 : 0;
    // Each picture is drawn at its own size by both functions, so they are held to the same
    // reference.
    for (bool oneToOne : {true, false}) {
      Canvas canvas(reference.width(), reference.height());
      const int w = reference.width(), h = reference.height();
      const int drawn =
          oneToOne
              ? SetDIBitsToDevice(canvas.dc, 0, 0, w, h, 0, 0, 0, h, dib.block, dib.bitsOffset, DIB_RGB_COLORS)
              : StretchDIBits(canvas.dc, 0, 0, w, h, 0, 0, w, h, dib.block, dib.bitsOffset, DIB_RGB_COLORS, SRCCOPY);
      ASSERT_EQ(drawn, h) << bmp;
      EXPECT_LE(WorstChannelDifference(reference, [&](int x, int y) { return canvas.bitmap.pixel(x, y); }), tolerance)
          << bmp << (oneToOne ? " one to one" : " stretched");
    }
  }
}

TEST(DibDrawing, QuestionableAndBadFilesStayInsideTheirBlocks) {
  if (!std::filesystem::exists(BmpSuite / "b")) GTEST_SKIP() << "no bmpsuite under " << BmpSuite;
  // No pixels or results are compared, as these files have no agreed picture. The test is that the
  // calls return without a crash or a sanitizer report, and the trace names the file if something
  // fails.
  for (const char* folder : {"q", "b"})
    for (const auto& entry : std::filesystem::directory_iterator(BmpSuite / folder)) {
      const FileDib dib = readBmp(entry.path());
      SCOPED_TRACE(entry.path().filename().string());
      // The source rectangle is 127 × 64: drawn at that size, shrunk and enlarged, since the
      // scales may take different paths through the drawing code.
      for (auto [w, h] : std::vector<std::pair<int, int>>{{127, 64}, {40, 30}, {300, 170}}) {
        Canvas canvas(w, h);
        StretchDIBits(canvas.dc, 0, 0, w, h, 0, 0, 127, 64, dib.block, dib.bitsOffset, DIB_RGB_COLORS, SRCCOPY);
        SetDIBitsToDevice(canvas.dc, 0, 0, w, h, 0, 0, 0, 64, dib.block, dib.bitsOffset, DIB_RGB_COLORS);
        // The offset a reader without the file header computes: right behind a 40-byte header.
        StretchDIBits(canvas.dc, 0, 0, w, h, 0, 0, 127, 64, dib.block, 40, DIB_RGB_COLORS, SRCCOPY);
      }
    }
}
