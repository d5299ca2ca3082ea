/*
 * Runs effects 0 to 36 on eight area sizes at four speeds and inspects the pixels they leave
 * behind. RunEffect copies from a numbered picture onto a window larger than the area, whose
 * counters catch copies that reach too far. Afterwards the area is compared with the picture place
 * by place, and the border with its magenta fill.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/effects/RunEffect.h"
#include "tests/effectcopies/EffectSurfaces.h"

namespace {

struct Size {
  int width, height;
};

constexpr Size SIZES[] = {{640, 480}, {800, 600}, {1, 1}, {7, 3}, {19, 480}, {79, 60}, {1001, 601}, {480, 640}};
constexpr uint16_t SPEEDS[] = {0, 150, 250, 65535};
// The two margins differ, so mixed-up x and y offsets show. A 640 x 480 area sits at (5, 3) in a
// 650 x 486 window.
constexpr int MARGIN_X = 5, MARGIN_Y = 3;

class EffectCoverage : public testing::TestWithParam<std::tuple<int, Size>> {};

// Whatever the size and speed, an effect ends with the whole area showing the picture, each pixel from its
// own place, and never copies outside the area or from outside the picture.
TEST_P(EffectCoverage, LeavesThePictureInPlace) {
  const auto [effect, size] = GetParam();
  for (uint16_t speed : SPEEDS) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    MemoryPicture picture(size.width, size.height);
    const RECT area{MARGIN_X, MARGIN_Y, MARGIN_X + size.width, MARGIN_Y + size.height};
    CheckedWindow window(size.width + 2 * MARGIN_X, size.height + 2 * MARGIN_Y, area);

    RunEffect(effect, picture.dc, size.width, size.height, window, MARGIN_X, MARGIN_Y, speed);

    EXPECT_GT(window.copies, 0);
    EXPECT_EQ(window.strayCopies, 0);
    long long wrong = 0, outsideChanged = 0;
    for (int y = 0; y < window.bitmap.height(); ++y)
      for (int x = 0; x < window.bitmap.width(); ++x) {
        const bool inArea = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        const uint32_t shown = window.bitmap.pixel(x, y);
        // The largest picture, 1001 x 601, ends at value 601601, below MAGENTA, so a pixel no copy
        // reached cannot pass for a picture pixel.
        if (inArea && shown != picture.Value(x - MARGIN_X, y - MARGIN_Y)) ++wrong;
        if (!inArea && shown != MAGENTA) ++outsideChanged;
      }
    EXPECT_EQ(wrong, 0) << "pixels of the area not showing their own place of the picture";
    EXPECT_EQ(outsideChanged, 0);
  }
}

// GoogleTest wants names of letters, digits and underscores, hence Effect12_640x480.
std::string caseName(const testing::TestParamInfo<std::tuple<int, Size>>& info) {
  const auto& [effect, size] = info.param;
  return "Effect" + std::to_string(effect) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectCoverage, testing::Combine(testing::Range(0, 37), testing::ValuesIn(SIZES)),
                         caseName);

}  // namespace
