/*
 * Checks RenderPicture by the calls it records and by the pixels it leaves. The fixture hands it a
 * recorded window, a fresh state and fake caption and effect calls. With an effect list the
 * picture is composed in a memory context and an effect brings it to the window; without one, or
 * when no memory bitmap can be had, it is drawn straight on the window. The tests cover single
 * pictures, grids and collages on these paths, then the palette carried in the state from one
 * picture to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "display/render/FixedPalette.h"
#include "display/render/Renderer.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Random.h"

namespace {

// The picture area lies at (30, 40) of a 700 x 520 window, 640 x 480.
constexpr int AreaX = 30;
constexpr int AreaY = 40;
constexpr int AreaW = 640;
constexpr int AreaH = 480;
constexpr uint32_t Red = 0xff0000;
constexpr uint32_t Green = 0x00ff00;

// State, call log and window surface last for the whole test, so several renders in one test build
// on each other and their calls accumulate in one log.
struct Renderer : ::testing::Test {
  RecordedWindow window;
  RenderState state;
  FakeCalls calls;

  bool render(PackedDib& dib) { return RenderPicture(state, calls, window.dc, AreaX, AreaY, dib, AreaW, AreaH); }

  // The first arguments of every call of that name on that context.
  std::vector<std::vector<int64_t>> argsOf(const std::string& dc, const std::string& name, std::size_t count) const {
    // Each matching call adds one list, cut to at most `count` arguments, so a test can leave out
    // trailing arguments it does not care about.
    std::vector<std::vector<int64_t>> found;
    for (const DcCall& call : window.log.calls)
      if (call.dc == dc && call.name == name)
        found.emplace_back(call.args.begin(), call.args.begin() + std::min(count, call.args.size()));
    return found;
  }
  // A count of 0 still yields one empty list for each matching call, so the result is empty only
  // when there was none.
  bool called(const std::string& dc, const std::string& name) const { return !argsOf(dc, name, 0).empty(); }
};

using Args = std::vector<std::vector<int64_t>>;

// Takes a size, while RECT holds exclusive right and bottom edges.
RECT Rect(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

}  // namespace

TEST_F(Renderer, SmallPictureThroughMemoryIsCentredOneToOne) {
  PackedDib dib = SolidDib(320, 200, 8, Red);
  ASSERT_TRUE(render(dib));

  // The whole memory bitmap is blacked first because the picture leaves a border.
  EXPECT_EQ(argsOf("memory 1", "PatBlt", 5), (Args{{0, 0, 640, 480, BLACKNESS}}));
  // Centred at (640 - 320) / 2 = 160 and (480 - 200) / 2 = 140, with equal source and target
  // sizes, hence no stretch mode below.
  EXPECT_EQ(argsOf("memory 1", "StretchDIBits", 8), (Args{{160, 140, 320, 200, 0, 0, 320, 200}}));
  EXPECT_FALSE(called("memory 1", "SetStretchBltMode"));
  EXPECT_FALSE(called("window", "PatBlt"));
  EXPECT_EQ(calls.captions, (std::vector<FakeCalls::Caption>{{"memory 1", 640, 480, 900, 3, 10, 0, 0}}));
  // Effect 5 is what FakeCalls::ChooseEffect returns. The memory picture starts at its own origin;
  // only the copy to the window adds the area's offset.
  EXPECT_EQ(calls.effects, (std::vector<FakeCalls::Effect>{{5, "memory 1", 640, 480, AreaX, AreaY}}));

  ASSERT_TRUE(state.RepaintBitmap);
  EXPECT_EQ(state.RepaintBitmap->width(), 640);
  EXPECT_EQ(PaintedBounds(*state.RepaintBitmap), Rect(160, 140, 320, 200));
  EXPECT_EQ(state.RepaintBitmap->pixel(160, 140), Red);
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX + 160, AreaY + 140, 320, 200));
  EXPECT_TRUE(dib) << "a single-picture window keeps its picture";
}

TEST_F(Renderer, SinglePlacementScalesAsTheLayoutSays) {
  struct Case {
    const char* name;
    int width, height;
    bool autoSize;
    RECT drawn;
  };
  // 1000x500 is limited by width: 640 wide, 320 high, top (480 - 320) / 2 = 80. 300x400 is limited
  // by height: 480 high, 360 wide, left (640 - 360) / 2 = 140. 320x240 has the area's proportions
  // and fills it.
  const Case cases[] = {
      {"larger picture shrunk whatever AutoSize", 1000, 500, false, Rect(0, 80, 640, 320)},
      {"smaller picture enlarged with AutoSize", 300, 400, true, Rect(140, 0, 360, 480)},
      {"proportions within a pixel stretched exactly", 320, 240, true, Rect(0, 0, 640, 480)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own window and state, as paint left by an earlier case would widen the
    // measured bounds.
    RecordedWindow fresh;
    FakeCalls freshCalls;
    RenderState single;
    single.AutoSize = c.autoSize;
    PackedDib dib = SolidDib(c.width, c.height, 24, Green);
    ASSERT_TRUE(RenderPicture(single, freshCalls, fresh.dc, AreaX, AreaY, dib, AreaW, AreaH));
    const RECT& r = c.drawn;
    ASSERT_TRUE(single.RepaintBitmap);
    EXPECT_EQ(PaintedBounds(*single.RepaintBitmap), r);
    EXPECT_EQ(PaintedBounds(fresh.surface), Rect(AreaX + r.left, AreaY + r.top, r.width(), r.height()));
  }
}

TEST_F(Renderer, DirectPathDrawsOnTheWindowWithoutFillWhenTheAreaIsCovered) {
  // Without an effect list the renderer takes the direct path and leaves no repaint bitmap.
  calls.effectList = false;
  PackedDib own = SolidDib(640, 480, 8, Red);
  ASSERT_TRUE(render(own));
  EXPECT_FALSE(called("window", "PatBlt"));
  // The last two values are the first scan line and the number of lines, so all 480 rows are
  // handed over at once.
  EXPECT_EQ(argsOf("window", "SetDIBitsToDevice", 8), (Args{{AreaX, AreaY, 640, 480, 0, 0, 0, 480}}));
  EXPECT_FALSE(called("window", "CreateCompatibleDC"));
  EXPECT_FALSE(state.RepaintBitmap);
  EXPECT_TRUE(calls.effects.empty());
  // On the window the caption needs the area's origin as its offset; in a memory context that
  // offset is 0, 0.
  EXPECT_EQ(calls.captions, (std::vector<FakeCalls::Caption>{{"window", 640, 480, 900, 3, 10, AreaX, AreaY}}));
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX, AreaY, 640, 480));

  state.AutoSize = true;
  PackedDib stretched = SolidDib(320, 240, 24, Green);
  ASSERT_TRUE(render(stretched));
  // The log still holds the first render's calls, so this covers both pictures.
  EXPECT_FALSE(called("window", "PatBlt"));
  EXPECT_EQ(argsOf("window", "StretchDIBits", 8), (Args{{AreaX, AreaY, 640, 480, 0, 0, 320, 240}}));
  // The last pixel of the area shows that the stretch reaches the far corner.
  EXPECT_EQ(window.surface.pixel(AreaX + 639, AreaY + 479), Green);
}

TEST_F(Renderer, DirectPathClearsAroundASmallerPicture) {
  calls.effectList = false;
  // A leftover pixel outside the place of the centred picture: unless the area is cleared, the
  // painted bounds would start there.
  window.surface.setPixel(AreaX + 5, AreaY + 5, Green);
  PackedDib dib = SolidDib(320, 200, 8, Red);
  ASSERT_TRUE(render(dib));
  EXPECT_EQ(argsOf("window", "PatBlt", 5), (Args{{AreaX, AreaY, 640, 480, BLACKNESS}}));
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX + 160, AreaY + 140, 320, 200));
}

TEST_F(Renderer, ClearScreenBlanksTheWindowAreaFirst) {
  state.ClearScreen = true;
  PackedDib dib = SolidDib(320, 200, 8, Red);
  ASSERT_TRUE(render(dib));
  const auto onWindow = window.callsOn("window");
  // 66 is the decimal value of BLACKNESS (0x42).
  const auto clear = std::find(onWindow.begin(), onWindow.end(), "window PatBlt(30, 40, 640, 480, 66)");
  const auto memory = std::find(onWindow.begin(), onWindow.end(), "window CreateCompatibleDC()");
  // A fill that never happened leaves `clear` at the end of the list, and the comparison fails.
  EXPECT_TRUE(clear < memory) << ::testing::PrintToString(onWindow);
}

TEST_F(Renderer, MissingMemoryFallsBackToTheDirectPath) {
  // The effect list is still on; only the refused bitmap forces the direct path, so no effect runs
  // and nothing is kept for repainting.
  window.log.refuseCompatibleBitmap = true;
  PackedDib dib = SolidDib(320, 200, 8, Red);
  ASSERT_TRUE(render(dib));
  EXPECT_TRUE(calls.effects.empty());
  EXPECT_FALSE(state.RepaintBitmap);
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX + 160, AreaY + 140, 320, 200));
}

TEST_F(Renderer, GridOfFourFillsOneCellPerPictureAndReleasesIt) {
  state.Pictures = 4;
  // Cells are filled row by row, left to right.
  const RECT cells[] = {Rect(0, 0, 320, 240), Rect(320, 0, 320, 240), Rect(0, 240, 320, 240), Rect(320, 240, 320, 240)};
  // The fifth picture goes back to the first cell.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const RECT& cell = cells[i % 4];
    // Each render makes a new memory context, and the recorder numbers them on.
    const std::string memory = "memory " + std::to_string(i + 1);
    PackedDib dib = SolidDib(320, 200, 8, Red);
    ASSERT_TRUE(render(dib));
    EXPECT_FALSE(dib) << "the picture is released once it is in the cell";
    EXPECT_EQ(argsOf("window", "CreateCompatibleBitmap", 2).back(), (std::vector<int64_t>{320, 240}));
    EXPECT_EQ(argsOf(memory, "PatBlt", 4), (Args{{0, 0, 320, 240}}));
    // The picture is 199 rows high in its cell, and (240 - 199) / 2 rounds down to 20.
    EXPECT_EQ(argsOf(memory, "StretchDIBits", 4), (Args{{0, 20, 320, 199}}));
    EXPECT_EQ(calls.effects.back(), (FakeCalls::Effect{5, memory, 320, 240, AreaX + cell.left, AreaY + cell.top}));
    EXPECT_EQ(calls.captions.back(), (FakeCalls::Caption{memory, 320, 240, 700, 2, 8, 0, 0}));
    ASSERT_TRUE(state.RepaintBitmap);
    // The repaint bitmap holds just the latest cell, not the whole grid.
    EXPECT_EQ(PaintedBounds(*state.RepaintBitmap), Rect(0, 20, 320, 199));
    // The counter names the next cell: 1, 2, 3, 0, then 1 again.
    EXPECT_EQ(state.CellCounter, (i + 1) % 4);
  }
  // Every cell holds its picture; the rows between the pictures stay black.
  EXPECT_EQ(window.surface.pixel(AreaX + 639, AreaY + 240 + 20), Red);
  // One row above the lower right picture, whose first row is 20 within its cell.
  EXPECT_EQ(window.surface.pixel(AreaX + 639, AreaY + 240 + 19), 0u);
}

// 640 does not divide by 3: two columns of 213 end at 426, and the third takes the remaining 214.
// Rows are 480 / 3 = 160 high.
TEST_F(Renderer, GridOfNineWidensTheThirdColumn) {
  state.Pictures = 9;
  for (int i = 0; i < 3; ++i) {
    PackedDib dib = SolidDib(640, 480, 24, Green);
    ASSERT_TRUE(render(dib));
  }
  EXPECT_EQ(calls.effects.back(), (FakeCalls::Effect{5, "memory 3", 214, 160, AreaX + 426, AreaY}));
  EXPECT_EQ(argsOf("memory 3", "StretchDIBits", 4), (Args{{0, 0, 214, 160}}));
  EXPECT_FALSE(called("memory 3", "PatBlt")) << "a picture covering its cell needs no clearing";
  // Three cells complete the top row without a gap at the right edge.
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX, AreaY, 640, 160));
}

TEST_F(Renderer, GridOnTheDirectPathKeepsThePicture) {
  state.Pictures = 4;
  calls.effectList = false;
  PackedDib dib = SolidDib(320, 200, 8, Red);
  ASSERT_TRUE(render(dib));
  // On the memory path a grid picture is released after drawing; here it must survive.
  EXPECT_TRUE(dib);
  EXPECT_EQ(argsOf("window", "PatBlt", 4), (Args{{AreaX, AreaY, 320, 240}}));
  EXPECT_EQ(argsOf("window", "StretchDIBits", 4), (Args{{AreaX, AreaY + 20, 320, 199}}));
  EXPECT_EQ(calls.captions.back(), (FakeCalls::Caption{"window", 320, 240, 700, 2, 8, AreaX, AreaY}));
}

TEST_F(Renderer, CollagePiecesLandAtRandomWithinTheArea) {
  state.Pictures = 0;
  // A fixed seed makes the positions the same on every run.
  SRand(7);
  for (int i = 0; i < 20; ++i) {
    PackedDib dib = SolidDib(320, 200, 8, Red);
    ASSERT_TRUE(render(dib));
    const FakeCalls::Effect& piece = calls.effects.back();
    EXPECT_EQ(piece.width, 256);
    EXPECT_EQ(piece.height, 159);
    EXPECT_GE(piece.x - AreaX, 0);
    // A piece of 256x159 leaves 640 - 256 = 384 columns and 480 - 159 = 321 rows free, and offsets
    // stay below these, so each piece lies wholly inside the area.
    EXPECT_LE(piece.x - AreaX, 383);
    EXPECT_GE(piece.y - AreaY, 0);
    EXPECT_LE(piece.y - AreaY, 320);
  }
  EXPECT_FALSE(called("memory 1", "PatBlt")) << "collage pieces are never cleared";
  // The pieces pile up: every pixel drawn lies in the area.
  const RECT painted = PaintedBounds(window.surface);
  EXPECT_GE(painted.left, AreaX);
  EXPECT_GE(painted.top, AreaY);
  EXPECT_LE(painted.right, AreaX + AreaW);
  EXPECT_LE(painted.bottom, AreaY + AreaH);
}

TEST_F(Renderer, PaletteIsRebuiltFromEachIndexedPictureOfASingleWindow) {
  PackedDib first24 = SolidDib(64, 48, 24, Green);
  ASSERT_TRUE(render(first24));
  EXPECT_EQ(state.LogPalette(), nullptr) << "a first 24-bit picture is shown without a palette";
  EXPECT_FALSE(called("window", "SelectPalette"));
  EXPECT_EQ(PaintedBounds(window.surface), Rect(AreaX + 288, AreaY + 216, 64, 48));

  // Three table colours, and x % 3 keeps each index within them.
  PackedDib indexed = MakeDib(4, 4, 8, {0x000000, 0x102030, 0x405060}, [](int x, int) { return x % 3; });
  ASSERT_TRUE(render(indexed));
  ASSERT_NE(state.LogPalette(), nullptr);
  EXPECT_EQ(state.PaletteBlock.version(), 0x300);
  EXPECT_EQ(state.PaletteBlock.count(), 3);
  // Skips the version and the count, two 16-bit words. Entries follow as red, green, blue and
  // flags, so 0x102030 becomes 0x10, 0x20, 0x30, 0.
  const uint8_t* entries = state.PaletteBlock.data() + 4;
  EXPECT_EQ((std::vector<int>(entries, entries + 12)),
            (std::vector<int>{0, 0, 0, 0, 0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0}));

  PackedDib after24 = SolidDib(64, 48, 24, Green);
  ASSERT_TRUE(render(after24));
  EXPECT_EQ(state.PaletteBlock.count(), 3) << "a 24-bit picture keeps the last indexed picture's palette";
  const Args selected = argsOf("window", "SelectPalette", 1);
  // Two selections over all three renders: one for the indexed picture and one for the 24-bit
  // picture after it, as the first selected none.
  EXPECT_EQ(std::count(selected.begin(), selected.end(), std::vector<int64_t>{3}), 2)
      << "the 24-bit picture is shown through the 3-colour palette too";
  EXPECT_TRUE(state.PaletteNeeded);

  PackedDib next = SolidDib(4, 4, 4, Red);
  ASSERT_TRUE(render(next));
  // SolidDib has two table colours, so the palette shrinks from 3 entries: it is replaced, not
  // extended.
  EXPECT_EQ(state.PaletteBlock.count(), 2);
}

TEST_F(Renderer, GridAndCollageKeepTheFirstPalette) {
  state.Pictures = 9;
  PackedDib first = SolidDib(8, 8, 8, Red);
  ASSERT_TRUE(render(first));
  EXPECT_FALSE(state.PaletteNeeded);
  // Four colours with blue as entry 1, so a rebuilt palette would differ in both count and
  // content.
  PackedDib second = MakeDib(8, 8, 8, {0, 0x0000ff, 0x00ff00, 0xff0000}, [](int, int) { return 1u; });
  ASSERT_TRUE(render(second));
  EXPECT_EQ(state.PaletteBlock.count(), 2);
  // 4 bytes of head and 4 of entry 0 lead to the red byte of entry 1, which would be 0 for the
  // second picture's blue.
  EXPECT_EQ(state.PaletteBlock.data()[4 + 4], 0xff) << "still the first picture's red";
}

TEST_F(Renderer, GridStartingWithA24BitPictureStillDrawsIndexedOnes) {
  state.Pictures = 4;
  PackedDib first = SolidDib(320, 240, 24, Green);
  ASSERT_TRUE(render(first));
  // A 24-bit picture brings no palette, so the need stays open until the first indexed picture
  // supplies one.
  EXPECT_TRUE(state.PaletteNeeded);
  PackedDib indexed = SolidDib(320, 240, 8, Red);
  ASSERT_TRUE(render(indexed));
  EXPECT_FALSE(state.PaletteNeeded);
  EXPECT_EQ(state.PaletteBlock.count(), 2);
  // Column 320 opens the second cell and 319 closes the first, so both pictures fill their cells
  // up to the shared edge.
  EXPECT_EQ(window.surface.pixel(AreaX + 320, AreaY), Red);
  EXPECT_EQ(window.surface.pixel(AreaX + 319, AreaY), Green);
}

TEST_F(Renderer, FixedPaletteServesEveryPicture) {
  state.Palette = 1;
  // The table repeats one colour 256 times, so entries following FixedPalette cannot have been
  // taken from the picture.
  PackedDib dib = MakeDib(16, 16, 8, std::vector<uint32_t>(256, 0x123456), [](int x, int y) { return x + 16 * y; });
  ASSERT_TRUE(render(dib));
  ASSERT_EQ(state.PaletteBlock.count(), 256);
  for (int i : {0, 37, 200, 255}) {
    const uint8_t* entry = state.PaletteBlock.data() + 4 + 4 * i;
    EXPECT_EQ(entry[0], FixedPalette[i].red);
    EXPECT_EQ(entry[1], FixedPalette[i].green);
    EXPECT_EQ(entry[2], FixedPalette[i].blue);
  }
}

TEST_F(Renderer, PictureThatCannotBeLockedDrawsNothing) {
  // A bitmap from an earlier picture must be dropped even when the new one fails.
  state.RepaintBitmap = std::make_unique<Bitmap>(10, 10);
  PackedDib none;
  EXPECT_FALSE(render(none));
  EXPECT_FALSE(state.RepaintBitmap) << "the old repaint bitmap is gone";
  EXPECT_TRUE(window.log.calls.empty());
}

TEST_F(Renderer, EmptyAreaDrawsNothing) {
  PackedDib dib = SolidDib(320, 200, 8, Red);
  // An area of no height counts as success, unlike a picture that cannot be locked.
  EXPECT_TRUE(RenderPicture(state, calls, window.dc, 0, 0, dib, 640, 0));
  EXPECT_TRUE(calls.effects.empty());
  EXPECT_EQ(PaintedBounds(window.surface), RECT{});
}
