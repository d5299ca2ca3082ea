/*
 * Checks how large freed blocks are kept and handed out again. The tests free a block, ask for
 * another, and tell reuse by comparing addresses or by the number of bytes still held. The kept
 * blocks outlive the HeapBytes that owned them, so the fixture empties the store around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/system/HeapBytes.h"

namespace {

// 36 MiB, which halves and quarters evenly for the smaller requests.
constexpr std::size_t Picture = std::size_t{36} << 20;

class HeapBytesTest : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseKeptBytes(); }
  void TearDown() override { ReleaseKeptBytes(); }
};

TEST_F(HeapBytesTest, APictureBlockServesTheNextOfItsSizeOrUpToHalfOfIt) {
  HeapBytes first = AllocateBytes(Picture, ByteFill::Uninitialised);
  ASSERT_TRUE(first);
  // Leaves nonzero bytes behind, so that the check for zeros below would notice a block reused as
  // it was.
  std::memset(first.get(), 0xAB, Picture);
  const uint8_t* address = first.get();
  first.reset();

  HeapBytes again = AllocateBytes(Picture / 2, ByteFill::Zero);
  // The old address is only compared, never read through, since its block has been freed.
  EXPECT_EQ(again.get(), address);
  EXPECT_TRUE(std::all_of(again.get(), again.get() + Picture / 2, [](uint8_t b) { return b == 0; }))
      << "a reused block asked for zeros has them";
}

// A kept block too small for a request, or more than twice its size, is made the request's size
// rather than left idle beside a new block: a show of pictures of changing sizes holds one.
TEST_F(HeapBytesTest, AKeptBlockThatDoesNotFitIsResizedToTheRequest) {
  HeapBytes first = AllocateBytes(Picture, ByteFill::Uninitialised);
  ASSERT_TRUE(first);
  std::memset(first.get(), 0xAB, Picture);
  first.reset();
  ASSERT_EQ(KeptBytesHeld(), Picture);

  // 45 MiB does not fit the kept 36 MiB. That nothing is held afterwards shows the kept block was
  // used up, not left beside a new one.
  HeapBytes larger = AllocateBytes(Picture + Picture / 4, ByteFill::Zero);
  ASSERT_TRUE(larger);
  EXPECT_EQ(KeptBytesHeld(), 0u);
  EXPECT_TRUE(std::all_of(larger.get(), larger.get() + Picture + Picture / 4, [](uint8_t b) { return b == 0; }));
  larger.reset();

  // The kept block now has 45 MiB, five times these 9 MiB and so past the limit of twice the
  // request.
  HeapBytes smaller = AllocateBytes(Picture / 4, ByteFill::Uninitialised);
  ASSERT_TRUE(smaller);
  EXPECT_EQ(KeptBytesHeld(), 0u);
  std::memset(smaller.get(), 0xCD, Picture / 4);
  smaller.reset();
  EXPECT_EQ(KeptBytesHeld(), Picture / 4) << "the shrunk block keeps no more than its new size";
}

TEST_F(HeapBytesTest, OnlyTheTwoBlocksFreedLastAreKept) {
  HeapBytes a = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes b = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes c = AllocateBytes(Picture, ByteFill::Uninitialised);
  // Noted while b and c are alive; a is freed first and is the one pushed out.
  const uint8_t* kept[] = {b.get(), c.get()};
  a.reset();
  b.reset();
  c.reset();
  HeapBytes x = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes y = AllocateBytes(Picture, ByteFill::Uninitialised);
  // Which of the two kept blocks is handed out first is left open.
  EXPECT_TRUE((x.get() == kept[0] && y.get() == kept[1]) || (x.get() == kept[1] && y.get() == kept[0]));
}

TEST_F(HeapBytesTest, AReturnedBlockIsNeitherKeptNorTakenFromTheKeptOnes) {
  HeapBytes a = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes b = AllocateBytes(Picture, ByteFill::Uninitialised);
  const uint8_t* kept[] = {a.get(), b.get()};
  a.reset();
  b.reset();
  // This block must pass the store by both when allocated and when freed. Kept on release, it
  // would push out one of the two picture blocks, and the check at the end would fail.
  HeapBytes surface = AllocateBytes(Picture, ByteFill::Zero, BlockReuse::Returned);
  ASSERT_TRUE(surface);
  EXPECT_NE(surface.get(), kept[0]);
  EXPECT_NE(surface.get(), kept[1]);
  surface.reset();
  HeapBytes x = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes y = AllocateBytes(Picture, ByteFill::Uninitialised);
  EXPECT_TRUE((x.get() == kept[0] && y.get() == kept[1]) || (x.get() == kept[1] && y.get() == kept[0]))
      << "the picture blocks are still both kept";
}

}  // namespace
