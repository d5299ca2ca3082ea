#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/system/HeapBytes.h"

namespace {

constexpr std::size_t Picture = std::size_t{36} << 20;

class HeapBytesTest : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseKeptBytes(); }
  void TearDown() override { ReleaseKeptBytes(); }
};

TEST_F(HeapBytesTest, APictureBlockServesTheNextOfItsSizeOrUpToHalfOfIt) {
  HeapBytes first = AllocateBytes(Picture, ByteFill::Uninitialised);
  ASSERT_TRUE(first);
  std::memset(first.get(), 0xAB, Picture);
  const uint8_t* address = first.get();
  first.reset();

  HeapBytes again = AllocateBytes(Picture / 2, ByteFill::Zero);
  EXPECT_EQ(again.get(), address);
  EXPECT_TRUE(std::all_of(again.get(), again.get() + Picture / 2, [](uint8_t b) { return b == 0; }))
      << "a reused block asked for zeros has them";
  again.reset();

  HeapBytes larger = AllocateBytes(Picture + 1, ByteFill::Uninitialised);
  EXPECT_NE(larger.get(), address) << "a block too small for the request";
  HeapBytes small = AllocateBytes(Picture / 2 - 1, ByteFill::Uninitialised);
  EXPECT_NE(small.get(), address) << "a block more than twice the request is not pinned by it";
}

TEST_F(HeapBytesTest, OnlyTheTwoBlocksFreedLastAreKept) {
  HeapBytes a = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes b = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes c = AllocateBytes(Picture, ByteFill::Uninitialised);
  const uint8_t* kept[] = {b.get(), c.get()};
  a.reset();
  b.reset();
  c.reset();
  HeapBytes x = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes y = AllocateBytes(Picture, ByteFill::Uninitialised);
  EXPECT_TRUE((x.get() == kept[0] && y.get() == kept[1]) || (x.get() == kept[1] && y.get() == kept[0]));
}

TEST_F(HeapBytesTest, AReturnedBlockIsNeitherKeptNorTakenFromTheKeptOnes) {
  HeapBytes a = AllocateBytes(Picture, ByteFill::Uninitialised);
  HeapBytes b = AllocateBytes(Picture, ByteFill::Uninitialised);
  const uint8_t* kept[] = {a.get(), b.get()};
  a.reset();
  b.reset();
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
