#include <gtest/gtest.h>

#include "windows/SlideGeometry.h"

TEST(SlideGeometry, FirstPictureAreaFollowsTheScreenWidth) {
  const struct {
    int screen;
    ClientSize area;
  } cases[] = {{640, {515, 387}},   {800, {640, 480}},   {1024, {800, 600}},
               {1280, {1024, 768}}, {1920, {1024, 768}}, {1023, {1024, 768}}};
  for (const auto& c : cases) EXPECT_EQ(PictureAreaForScreenWidth(c.screen), c.area) << c.screen;
}

TEST(SlideGeometry, ResizedClientsAreCorrectedToFourByThree) {
  const struct {
    ClientSize typed, corrected;
  } cases[] = {
      {{400, 400}, {400, 299}},  // 400 / (4/3 in single precision) truncates below 300
      {{400, 300}, {400, 300}},  // the ratio rounds to exactly 4/3: left alone
      {{600, 300}, {400, 300}}, {{800, 600}, {800, 600}}, {{1000, 200}, {266, 200}}, {{100, 1000}, {100, 74}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AspectCorrected(c.typed), c.corrected) << c.typed.width << "x" << c.typed.height;
}

TEST(SlideGeometry, FullScreenClicksFallIntoTheirZones) {
  const int width = 1024, top = 27;
  const struct {
    int x, y;
    FullScreenClick zone;
  } cases[] = {
      {0, 400, FullScreenClick::Previous},   {9, 400, FullScreenClick::Previous}, {10, 400, FullScreenClick::Restore},
      {1014, 400, FullScreenClick::Restore}, {1015, 400, FullScreenClick::Next},  {1023, 400, FullScreenClick::Next},
      {500, 27, FullScreenClick::Goto},      {500, 36, FullScreenClick::Goto},    {500, 37, FullScreenClick::Restore},
      {5, 30, FullScreenClick::Previous},   // the left edge wins over the top
      {500, 20, FullScreenClick::Restore},  // above the picture area: the difference wraps
      {1030, 400, FullScreenClick::Restore},
  };
  for (const auto& c : cases) EXPECT_EQ(FullScreenClickAt(c.x, c.y, width, top), c.zone) << c.x << "," << c.y;
}

TEST(SlideGeometry, FirstPictureAreaShrinksToStandOnAWideScreen) {
  const struct {
    ClientSize area;
    int screenHeight, top, extra;
    ClientSize fitted;
  } cases[] = {
      {{1024, 768}, 1080, 20, 60, {1024, 768}},  // room enough: unchanged
      {{1024, 768}, 848, 20, 60, {1024, 768}},   // exactly enough
      {{1024, 768}, 800, 20, 60, {960, 720}},    // a 1280 x 800 screen
      {{1024, 768}, 768, 20, 60, {917, 688}},    // a 1366 x 768 laptop
      {{640, 480}, 40, 20, 60, {640, 480}},      // no room at all: left as it was
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureAreaFittingScreen(c.area, c.screenHeight, c.top, c.extra), c.fitted) << c.screenHeight;
}
