/*
 * Checks the natural order of file names, where digits compare as numbers and letter case matters
 * only between otherwise equal names. One sorted list serves both the pairwise comparisons and a
 * full sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/NaturalOrder.h"

// The long photo numbers do not fit in 64 bits, so they cannot be compared by converting them to
// integers.
TEST(NaturalOrder, SortsAsAPersonExpects) {
  // Each name sorts before the next one.
  const std::vector<std::string> sorted = {
      "",
      "1.jpg",
      "2.jpg",
      "10.jpg",
      "a.jpg",
      "Apple.bmp",
      "apple2.bmp",
      "Apple10.bmp",
      "IMG_002.JPG",
      "IMG_2.JPG",
      "img_3.jpg",
      "IMG_10.JPG",
      "img_10a.jpg",
      "IMG_100.JPG",
      "photo99999999999999999999.gif",
      "photo100000000000000000000.gif",
      "Zebra.gif",
      "zebra.gif",
      "zoo.gif",
      "Ärger.jpg",
      "ärger2.jpg",
      "Été.bmp",
      "été.bmp",
      "日本.jpg",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the escape ends before the name
      "\xff"
      "broken.jpg",
  };
  // Both directions are tested, since a comparison could be right in one and wrong in the other.
  for (std::size_t k = 0; k + 1 < sorted.size(); ++k) {
    EXPECT_LT(CompareNaturally(sorted[k], sorted[k + 1]), 0) << sorted[k] << " before " << sorted[k + 1];
    EXPECT_GT(CompareNaturally(sorted[k + 1], sorted[k]), 0) << sorted[k + 1] << " after " << sorted[k];
  }
  std::vector<std::string> shuffled(sorted.rbegin(), sorted.rend());
  // Rotating the reversed list gives the sort an input that is in neither order.
  std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
  std::sort(shuffled.begin(), shuffled.end(), NaturallyBefore);
  EXPECT_EQ(shuffled, sorted);
}

TEST(NaturalOrder, OnlyTheSameNameComparesEqual) {
  EXPECT_EQ(CompareNaturally("IMG_2.JPG", "IMG_2.JPG"), 0);
  EXPECT_NE(CompareNaturally("a", "A"), 0);
  // Equal numbers with different leading zeros are still different names.
  EXPECT_NE(CompareNaturally("x07", "x7"), 0);
  EXPECT_NE(CompareNaturally("\xc3", "\xc3\xa9"), 0) << "a cut sequence is not the letter it began";
}
