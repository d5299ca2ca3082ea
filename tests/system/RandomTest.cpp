/*
 * Checks the seeded generator: the eight values drawn right after SRand(42) must come again after
 * reseeding, whatever was drawn in between.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/system/Random.h"

TEST(Random, StaysInTheRunTimeLibraryRangeAndRepeatsForASeed) {
  SRand(42);
  std::set<int> seen;
  int first[8];
  for (int& v : first) v = Rand();
  for (int i = 0; i < 100000; ++i) {
    const int v = Rand();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, RAND_LIMIT);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 30000u);
  SRand(42);
  for (int v : first) EXPECT_EQ(Rand(), v);
}
