/*
 * Pins down how effects divide their work: the arithmetic that turns speed and area into step
 * sizes, then the copies and yields of single effects. Each effect test builds a RecordedRun,
 * whose constructor runs the effect to its end, and then reads the finished list of steps. Speed
 * 150 is used for these runs because its factor is 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "display/effects/EffectRun.h"
#include "tests/effectcopies/RecordedRun.h"

namespace {

bool inPlace(const Copy& copy) { return copy.x == copy.sourceX && copy.y == copy.sourceY; }

// The values fit 1 + (speed - 150) / 10 from 150 up, so 250 gives 11, and the reciprocal 1 / (1 +
// (150 - speed) / 10) below it, so 100 gives 1/6.
TEST(EffectSpeed, FactorAndBaseStep) {
  EXPECT_EQ(SpeedFactor(150), 1.0f);
  EXPECT_EQ(SpeedFactor(250), 11.0f);
  EXPECT_FLOAT_EQ(SpeedFactor(100), 1.0f / 6);
  EXPECT_FLOAT_EQ(SpeedFactor(0), 1.0f / 16);
  EXPECT_FLOAT_EQ(SpeedFactor(65535), 6539.5f);
  EXPECT_FLOAT_EQ(BaseStep(640, 480, 1), 0.64f);
  EXPECT_EQ(Strip(0.64f), 1);
  EXPECT_EQ(Strip(1.6f), 2);
  EXPECT_EQ(WideStrip(1.6f), 3);
}

TEST(EffectSteps, WipeLeftToRightCopiesOneColumnPerStep) {
  for (const auto& [width, height, steps] : {std::tuple{640, 480, 1000}, std::tuple{64, 48, 10000}}) {
    const RecordedRun run(1, width, height, 150);
    EXPECT_EQ(run.yields, steps);
    ASSERT_EQ(run.steps.size(), size_t(steps));
    // 1000 steps cross 640 columns at 0.64 each, so some columns are copied twice. The set drops
    // the repeats, and its size shows that none was skipped.
    std::set<int> columns;
    for (const Step& step : run.steps) {
      ASSERT_EQ(step.size(), 1u);
      EXPECT_TRUE(inPlace(step[0]));
      EXPECT_EQ(step[0].width, 1);
      EXPECT_EQ(step[0].height, height);
      columns.insert(step[0].x);
    }
    EXPECT_EQ(columns.size(), size_t(width));
  }
}

TEST(EffectSteps, VerticalBlindsMakeSixteenStepsOfTwentyFiveStrips) {
  const RecordedRun run(12, 640, 480, 150);
  EXPECT_EQ(run.yields, 16);
  ASSERT_EQ(run.steps.size(), 16u);
  // Sixteen steps of 25 strips two wide make 800 columns for a width of 640, so strips must
  // overlap.
  for (const Step& step : run.steps) {
    ASSERT_EQ(step.size(), 25u);
    for (const Copy& copy : step) {
      EXPECT_EQ(copy.width, 2);
      EXPECT_EQ(copy.height, 480);
    }
  }
}

TEST(EffectSteps, WipeInHorizontalStripsCoverEveryColumn) {
  const RecordedRun run(5, 800, 600, 150);
  std::vector<bool> covered(800);
  // The last step is left out because it is the closing full copy, which would hide gaps between
  // the strips. Writing i + 1 < size keeps the unsigned bound from wrapping when there are no
  // steps.
  for (size_t i = 0; i + 1 < run.steps.size(); ++i) {
    for (const Copy& copy : run.steps[i]) {
      EXPECT_EQ(copy.width, 2);
      for (int x = copy.x; x < copy.x + copy.width; ++x) covered[x] = true;
    }
    // Positions are truncated: 0, 1, 3, 4, 6 and so on. Strips two wide bridge the gaps of two.
    EXPECT_EQ(run.steps[i][0].x, int(i * 1.5f)) << "step " << i;
  }
  EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0);
  ASSERT_EQ(run.steps.back().size(), 1u) << "then one last copy of the whole area";
  EXPECT_EQ(run.steps.back()[0].width, 800);
}

TEST(EffectSteps, FastDisplayIsOneCopyWithoutYield) {
  const RecordedRun run(0, 320, 200, 150);
  EXPECT_EQ(run.yields, 0);
  ASSERT_EQ(run.steps.size(), 1u);
  ASSERT_EQ(run.steps[0].size(), 1u);
  const Copy& copy = run.steps[0][0];
  EXPECT_TRUE(inPlace(copy) && copy.x == 0 && copy.y == 0 && copy.width == 320 && copy.height == 200);
}

TEST(EffectSteps, NumbersOutsideTheTableCopyNothing) {
  for (int effect : {-1, 37, 1000}) {
    const RecordedRun run(effect, 64, 48, 150);
    EXPECT_EQ(run.yields, 0);
    EXPECT_TRUE(run.steps.empty());
  }
}

// Zoom Out starts from the height's half on both axes: a landscape box is first a horizontal bar about
// W - H long in the middle, and on a portrait area the first steps copy only rows.
TEST(EffectSteps, ZoomOutStartsWithABar) {
  const RecordedRun landscape(10, 640, 480, 150);
  ASSERT_FALSE(landscape.steps.empty());
  for (const Copy& copy : landscape.steps[0]) {
    EXPECT_EQ(copy.height, 1);
    EXPECT_NEAR(copy.width, 640 - 480, 2);
  }
  const RecordedRun portrait(10, 480, 640, 150);
  for (int i = 0; i < 20; ++i)
    for (const Copy& copy : portrait.steps[i]) EXPECT_EQ(copy.height, 1) << "step " << i;
}

}  // namespace
