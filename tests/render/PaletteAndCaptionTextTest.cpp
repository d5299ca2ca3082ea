/*
 * Checks sample entries of the fixed 256-colour palette and the text that a caption takes from a
 * path.
 */
#include <gtest/gtest.h>

#include "display/render/Caption.h"
#include "display/render/FixedPalette.h"

TEST(FixedPalette, IsTheThreeThreeTwoCube) {
  struct Case {
    int index;
    FixedPaletteEntry rgb;
  };
  // An index holds three bits of red, three of green and two of blue. For 0b101'011'10 that is 5 *
  // 255 / 7 = 182, 3 * 255 / 7 = 109 and 2 * 255 / 3 = 170, without fractions.
  const Case cases[] = {
      {0, {0, 0, 0}},   {255, {255, 255, 255}},          {1, {0, 0, 85}},    {4, {0, 36, 0}},
      {32, {36, 0, 0}}, {0b101'011'10, {182, 109, 170}}, {224, {255, 0, 0}}, {28, {0, 255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(FixedPalette[c.index].red, c.rgb.red);
    EXPECT_EQ(FixedPalette[c.index].green, c.rgb.green);
    EXPECT_EQ(FixedPalette[c.index].blue, c.rgb.blue);
  }
}

TEST(CaptionText, IsTheFileNameAsSpelledWithoutTheDirectory) {
  EXPECT_EQ(CaptionText("/home/ann/Pictures/IMG_0001.JPG"), "IMG_0001.JPG");
  EXPECT_EQ(CaptionText("/srv/photos/a long holiday name.jpeg.bmp"), "a long holiday name.jpeg.bmp");
  EXPECT_EQ(CaptionText("beach.gif"), "beach.gif");
  EXPECT_EQ(CaptionText("/pictures/README"), "README");
}
