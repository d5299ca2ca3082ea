/*
 * Draws picture captions into a recording window and checks them twice: by the logged drawing
 * calls (font, text positions, restored state) and by the bounds of the coloured pixels that
 * reached the surface. The tests cover a whole window, one cell of a grid, a name too wide for its
 * area, and captions switched off.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "display/render/Caption.h"

namespace {

// Pixel values as the surface holds them, with blue in the lowest byte; the name is blue and its
// shadow grey.
constexpr uint32_t Blue = 0x0000be;
constexpr uint32_t Grey = 0xdcdcdc;

// The fixture is built afresh for each test, so a test may change the path or the switch without
// affecting the others.
struct Caption : ::testing::Test {
  RenderState state;
  Caption() {
    state.DisplayFileNames = true;
    state.EntryPath = "/home/ann/Pictures/Beach at dawn.JPG";
  }
};

}  // namespace

TEST_F(Caption, OnePictureAreaGetsAHeavyNameWithItsShadowAtTheBottom) {
  RecordedWindow window(640, 480);
  DrawCaption(state, window.dc, 640, 480, 900, 3, 10, 0, 0);

  // The font height is the area's height over the divisor passed in: 480 / 10 = 48, with 900 as
  // the weight.
  EXPECT_EQ(window.log.named("SelectObject").front().args, (std::vector<int64_t>{48, 900}));
  // The shadow is written first, so that the name lies on top where the two overlap.
  const auto texts = window.log.named("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Beach at dawn.JPG");
  EXPECT_EQ(texts[1].text, "Beach at dawn.JPG");
  EXPECT_EQ(texts[0].args[0], texts[1].args[0] + 3) << "the grey copy lies 3 pixels to the right";
  EXPECT_EQ(texts[1].args[1], 480 - 48 - 2) << "the text cell ends 2 pixels above the area's bottom";

  const RECT blue = BoundsOf(window.surface, Blue);
  const RECT grey = BoundsOf(window.surface, Grey);
  ASSERT_FALSE(blue.empty());
  ASSERT_FALSE(grey.empty());
  // The cell covers rows 430 to 478, since 480 - 2 = 478 and 478 - 48 = 430.
  EXPECT_LE(blue.bottom, 478);
  EXPECT_GE(blue.top, 430);
  EXPECT_EQ(grey.right, blue.right + 3);
  EXPECT_EQ(grey.top, blue.top);
  EXPECT_NEAR((blue.left + blue.right) / 2, 320, 4) << "centred";

  // The context is left as it was: opaque background, black text, its own font.
  const auto& calls = window.log.calls;
  // Stops the indexing from the end below from wrapping round on a short log.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3].name, "SelectObject");
  EXPECT_EQ(calls[calls.size() - 2].describe(), "window SetBkMode(2)");
  EXPECT_EQ(calls.back().describe(), "window SetTextColor(0)");
}

TEST_F(Caption, CellCaptionIsPlacedInItsCellOfTheWindow) {
  RecordedWindow window(640, 480);
  DrawCaption(state, window.dc, 213, 160, 700, 2, 8, 426, 160);

  EXPECT_EQ(window.log.named("SelectObject").front().args, (std::vector<int64_t>{20, 700}));
  const auto texts = window.log.named("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].args[0], texts[1].args[0] + 2);
  // The cell starts at y 160 and is 160 high with a 160 / 8 = 20 pixel font, so the text starts at
  // 298.
  EXPECT_EQ(texts[1].args[1], 160 + 160 - 20 - 2);

  const RECT blue = BoundsOf(window.surface, Blue);
  ASSERT_FALSE(blue.empty());
  EXPECT_GE(blue.left, 426);
  EXPECT_LE(blue.right, 426 + 213);
  EXPECT_GE(blue.top, 160 + 160 - 22);
  EXPECT_LE(blue.bottom, 160 + 160 - 2);
  // The centre is counted from the cell's left edge: 426 + 106 = 532.
  EXPECT_NEAR((blue.left + blue.right) / 2, 426 + 213 / 2, 3);
}

TEST_F(Caption, NameWiderThanItsAreaShowsItsMiddle) {
  state.EntryPath = "/media/camera/DCIM/a_really_long_file_name_straight_from_the_camera.jpeg.bmp";
  RecordedWindow cell(60, 100);
  DrawCaption(state, cell.dc, 60, 100, 700, 2, 8, 0, 0);
  const auto texts = cell.log.named("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "a_really_long_file_name_straight_from_the_camera.jpeg.bmp");
  EXPECT_LT(texts[1].args[0], 0) << "starts left of the area";

  const RECT blue = BoundsOf(cell.surface, Blue);
  // Blue reaches both edges of the 60 pixel area, so the name is cut at both ends and not only at
  // one.
  EXPECT_LE(blue.left, 1);
  EXPECT_GE(blue.right, 59);
}

TEST_F(Caption, NothingHappensWhenFileNamesAreOff) {
  state.DisplayFileNames = false;
  RecordedWindow window(640, 480);
  DrawCaption(state, window.dc, 640, 480, 900, 3, 10, 0, 0);
  // An empty log shows that not even the font or colours were touched.
  EXPECT_TRUE(window.log.calls.empty());
  EXPECT_EQ(PaintedBounds(window.surface), RECT{});
}
