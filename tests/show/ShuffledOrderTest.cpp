/*
 * Checks the order in which a shuffled show walks its entries: they come in rounds that hold the
 * numbers 1 to count once, and stepping back retraces the way that was walked. The random
 * generator is seeded before an order with entries is made, so that a failing seed can be run
 * again. The lists of entries gathered by walk are then compared with one another or tested by
 * isPermutation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/system/Random.h"
#include "windows/ShuffledOrder.h"

namespace {

std::vector<int> walk(ShuffledOrder& order, int steps, int direction) {
  std::vector<int> entries;
  for (int step = 0; step < steps; ++step) entries.push_back(order.step(direction));
  return entries;
}

// Takes its list by value, so sorting it leaves the caller's order as walked.
bool isPermutation(std::vector<int> round) {
  std::vector<int> all(round.size());
  std::iota(all.begin(), all.end(), 1);
  std::sort(round.begin(), round.end());
  return round == all;
}

TEST(ShuffledOrder, EveryRoundIsAFreshPermutationThatDoesNotRepeatTheLastEntry) {
  for (const int count : {1, 2, 3, 7})
    for (const int first : {0, 1, count})
      for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << count << " entries, first " << first << ", seed " << seed);
        SRand(seed);
        ShuffledOrder order(count, first);
        const int rounds = 6;
        const std::vector<int> walked = walk(order, rounds * count, +1);
        if (first) {
          EXPECT_EQ(walked.front(), first);
        }
        std::vector<std::vector<int>> seen;
        for (int round = 0; round < rounds; ++round) {
          const std::vector<int> entries(walked.begin() + round * count, walked.begin() + (round + 1) * count);
          EXPECT_TRUE(isPermutation(entries)) << "round " << round;
          if (round > 0 && count > 1) {
            EXPECT_NE(entries.front(), seen.back().back()) << "round " << round;
          }
          seen.push_back(entries);
        }
        // Asked of seven entries alone: with two, the rule against a repeat forces the same order
        // every round, as 1, 2 can only be followed by 1, 2.
        if (count == 7) {
          EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), rounds) << "the same order every round";
        }
      }
}

TEST(ShuffledOrder, StepsBackRetraceTheWalkThroughTheRoundBeforeAndForwardComesTheSameWayAgain) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SRand(seed);
    const int count = 5;
    ShuffledOrder order(count, 0);
    // One step into the third round, as a look-ahead goes, then back to the first entry of all.
    const std::vector<int> forward = walk(order, 2 * count + 1, +1);
    std::vector<int> back = walk(order, 2 * count, -1);
    std::reverse(back.begin(), back.end());
    // With five entries forward holds 11 steps; the 10 steps back, reversed, are its first 10.
    EXPECT_EQ(back, std::vector<int>(forward.begin(), forward.end() - 1));
    EXPECT_EQ(walk(order, 2 * count, +1), std::vector<int>(forward.begin() + 1, forward.end()));
    // Back past the first round's beginning and forward again: into the first round once more.
    walk(order, 2 * count + 1, -1);
    EXPECT_EQ(order.step(+1), forward.front());
  }
}

TEST(ShuffledOrder, BackBeforeTheFirstRoundIsAFreshRoundThatLeadsIntoIt) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SRand(seed);
    const int count = 4;
    ShuffledOrder order(count, 2);
    const std::vector<int> before = walk(order, count, -1);
    std::vector<int> round(before.rbegin(), before.rend());
    EXPECT_TRUE(isPermutation(round));
    EXPECT_NE(round.back(), 2) << "two in a row";
    // The walk back ended on round[0], so four steps forward give the rest of that round and then
    // 2, which opens the first round.
    EXPECT_EQ(walk(order, count, +1), (std::vector<int>{round[1], round[2], round[3], 2}));
  }
}

TEST(ShuffledOrder, NoEntriesGiveNothingAndAFirstEntryOutsideIsNone) {
  ShuffledOrder none(0, 0);
  EXPECT_EQ(none.step(+1), 0);
  EXPECT_EQ(none.step(-1), 0);
  SRand(3);
  ShuffledOrder outside(3, 9);
  EXPECT_TRUE(isPermutation(walk(outside, 3, +1)));
}

}  // namespace
