/*
 * Checks how the settings text becomes a list of effects and how one effect is then picked from
 * it. Parsing yields either a list with at least one entry or no list at all, and ChooseEffect
 * accepts both. The caller keeps the sequential position and passes it in again for each choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/effects/ChooseEffect.h"
#include "display/effects/SelectedEffects.h"
#include "platform/system/Random.h"
#include "settings/Settings.h"
#include "support/TempDirectory.h"

namespace {

using List = std::optional<SelectedEffects>;

// An entry counts if it starts with a number from 0 to 36, after an optional blank and sign; what
// follows the digits is ignored, so 11abc gives 11. Other entries are dropped without ending the
// list, and order is kept.
TEST(SelectedEffects, SettingsTexts) {
  const struct {
    const char* text;
    List expected;
  } cases[] = {
      {"", std::nullopt},
      {"5", SelectedEffects{5}},
      {"2,7,", SelectedEffects{2, 7}},
      {"0,3,12", SelectedEffects{0, 3, 12}},
      {"1,x,3", SelectedEffects{1, 3}},
      {"4,,9", SelectedEffects{4, 9}},
      {" 8, -2,+6,11abc", SelectedEffects{8, 6, 11}},
      {"abc", std::nullopt},
      {",", std::nullopt},
      {"99999999999999", std::nullopt},
      {"40", std::nullopt},  // no effect of that number: no list, so pictures are drawn straight on
      {"3,37,36,-1,0", SelectedEffects{3, 36, 0}},
  };
  for (const auto& one : cases) EXPECT_EQ(ParseSelectedEffects(one.text), one.expected) << '"' << one.text << '"';
}

TEST(SelectedEffects, EntriesPastTheThirtySeventhAreIgnored) {
  std::string text;
  // Entries 37 to 44 repeat effects 0 to 7, so reading too far would give 45 entries ending in 7.
  for (int i = 0; i < 45; ++i) text += std::to_string(i % 37) + ",";
  const List effects = ParseSelectedEffects(text);
  ASSERT_TRUE(effects);
  ASSERT_EQ(effects->size(), 37u);
  EXPECT_EQ(effects->back(), 36);
}

TEST(SelectedEffects, ReadFromTheSettingsFile) {
  const TempHome home;
  SelectedEffects all;
  for (int i = 0; i < 37; ++i) all.push_back(i);
  // This must come before the first WriteSetting, while the key is still missing.
  EXPECT_EQ(LoadSelectedEffects(), all) << "a missing key selects every effect";

  ASSERT_TRUE(WriteSetting(Setting::SelectedEffects, " "));
  EXPECT_EQ(LoadSelectedEffects(), std::nullopt) << "the dialog writes a single blank when none is selected";

  ASSERT_TRUE(WriteSetting(Setting::SelectedEffects, "2,7,30"));
  EXPECT_EQ(LoadSelectedEffects(), (SelectedEffects{2, 7, 30}));
}

TEST(ChooseEffect, SequentialOrderWraps) {
  const List effects = SelectedEffects{3, 9};
  int index = 0;
  std::vector<EffectId> chosen;
  for (int i = 0; i < 5; ++i) chosen.push_back(ChooseEffect(effects, 0, index));
  EXPECT_EQ(chosen, (std::vector<EffectId>{3, 9, 3, 9, 3}));
}

TEST(ChooseEffect, RandomOrderScalesTheGeneratorsValue) {
  const List effects = SelectedEffects{10, 11, 12, 13, 14};
  SRand(1234);
  std::vector<EffectId> expected;
  // Multiplying before the integer division matters: a value of 20000 gives 100000 / 32768 = 3 and
  // so effect 13, while dividing first would give 0.
  for (int i = 0; i < 50; ++i) expected.push_back(10 + 5 * Rand() / 32768);
  // The same seed replays the same values, so ChooseEffect must draw exactly once per choice to
  // stay in line with the expected list.
  SRand(1234);
  int index = 0;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ChooseEffect(effects, 1, index), expected[i]);
  EXPECT_EQ(index, 0) << "a random choice leaves the sequential position alone";

  const List one = SelectedEffects{17};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ChooseEffect(one, 1, index), 17);
}

TEST(ChooseEffect, NoListGivesFastDisplay) {
  int index = 0;
  EXPECT_EQ(ChooseEffect(std::nullopt, 0, index), 0);
  EXPECT_EQ(ChooseEffect(std::nullopt, 1, index), 0);
}

}  // namespace
