/*
 * Checks the movable memory block that holds a packed DIB, the functions that find its colour
 * table and pixels, and the choice of picture kind by file ending. Two helpers build blocks with
 * an info or a core header and a freely chosen size, so a header can promise more than its block
 * holds. The tests lock such a block and compare counts and offsets with sums worked out by hand.
 */
#include <gtest/gtest.h>

#include <utility>

#include "decode/PackedDib.h"
#include "decode/PictureKind.h"

namespace {

// The size is independent of the header's needs, but must be at least the 40 bytes written here.
PackedDib infoDib(uint16_t bitCount, uint32_t clrUsed, std::size_t size) {
  PackedDib dib = PackedDib::Allocate(static_cast<int64_t>(size));
  BITMAPINFOHEADER h = InfoHeader(3, 2, bitCount);
  h.biClrUsed = clrUsed;
  // The temporary lock lives until the end of the full expression, so the block stays locked while
  // the header is written.
  WriteStruct(dib.lock().data(), h);
  return dib;
}

// The 12-byte core header describes a 5 × 7 picture. Its colour table has three-byte entries, not
// the four-byte ones of an info header.
PackedDib coreDib(uint16_t bitCount, std::size_t size) {
  PackedDib dib = PackedDib::Allocate(static_cast<int64_t>(size));
  WriteStruct(dib.lock().data(), BITMAPCOREHEADER{12, 5, 7, 1, bitCount});
  return dib;
}

}  // namespace

TEST(PackedDib, EmptyHandleAndZeroByteBlockCannotBeLocked) {
  PackedDib none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.lock());

  // A zero-byte block counts as a picture yet gives no lock, so a true PackedDib does not by
  // itself promise readable bytes.
  PackedDib zero = PackedDib::Allocate(0);
  EXPECT_TRUE(zero);
  EXPECT_FALSE(zero.lock());

  EXPECT_FALSE(PackedDib::Allocate(-1));
  EXPECT_FALSE(PackedDib::Allocate(PackedDib::MaxSize + 1));
}

TEST(PackedDib, LargeBlocksAreZeroFilledAndMoveWithTheirOwner) {
  constexpr std::size_t size = 1064 + 4000 * 3000 * 3;
  PackedDib dib = PackedDib::Allocate(size);
  auto lock = dib.lock();
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock.size(), size);
  EXPECT_EQ(lock.data()[size - 1], 0);
  lock.data()[size - 1] = 7;
  const uint8_t* bytes = lock.data();

  // The first lock is still held across the move, which keeps the block in place and lets the
  // addresses be compared.
  PackedDib owner = std::move(dib);
  EXPECT_FALSE(dib);  // NOLINT(bugprone-use-after-move): a moved-from picture is empty
  EXPECT_EQ(owner.lock().data(), bytes);
  EXPECT_EQ(owner.lock().data()[size - 1], 7);
}

TEST(PackedDib, ColorCountAndBitsFollowTheHeaderKind) {
  struct Case {
    const char* name;
    PackedDib dib;
    uint16_t colors;
    std::size_t bitsOffset;
  };
  // With no count given, up to 8 bits mean two to the power of the depth: 8 bits give 256 colours,
  // or 1024 bytes after an info header and 768 after a core header. The functions called below get
  // only a pointer, so the 8-bit blocks with full tables are 2000 bytes long.
  Case cases[] = {
      {"info 1-bit", infoDib(1, 0, 200), 2, 40 + 8},
      {"info 4-bit", infoDib(4, 0, 200), 16, 40 + 64},
      {"info 8-bit", infoDib(8, 0, 2000), 256, 40 + 1024},
      {"info 8-bit, 16 used", infoDib(8, 16, 200), 16, 40 + 64},
      {"info 24-bit", infoDib(24, 0, 200), 0, 40},
      {"info 16-bit", infoDib(16, 0, 200), 0, 40},
      {"info used above 16 bits keeps the low half", infoDib(8, 0x10003, 200), 3, 40 + 12},
      {"core 1-bit", coreDib(1, 200), 2, 12 + 6},
      {"core 8-bit", coreDib(8, 2000), 256, 12 + 768},
      {"core 24-bit", coreDib(24, 200), 0, 12},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lock = c.dib.lock();
    EXPECT_EQ(DibColorCount(lock.data()), c.colors);
    EXPECT_EQ(DibBits(lock.data()) - lock.data(), static_cast<std::ptrdiff_t>(c.bitsOffset));
  }
}

TEST(PackedDib, GeometryRefusesBlocksTooShortForHeaderOrTable) {
  {
    PackedDib dib = coreDib(8, 200);  // 256 triples do not fit
    EXPECT_FALSE(ReadDibGeometry(dib.lock().bytes()));
  }
  {
    // Three 24-bit pixels take 9 bytes, padded to 12. Two rows need 24 bytes and only 12 follow
    // the header, so the geometry is readable but its rows do not fit.
    PackedDib dib = infoDib(24, 0, 40 + 6 * 2);
    const auto g = ReadDibGeometry(dib.lock().bytes());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, 3);
    EXPECT_EQ(g->height, 2);
    EXPECT_EQ(g->stride, 12u);
    EXPECT_FALSE(g->rowsFit());
  }
  {
    // Rows of 15 bytes are padded to 16, and seven of them end exactly at the end of the block,
    // which still counts as fitting.
    PackedDib dib = coreDib(24, 12 + 16 * 7);
    const auto g = ReadDibGeometry(dib.lock().bytes());
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->core);
    EXPECT_EQ(g->width, 5);
    EXPECT_EQ(g->stride, 16u);
    EXPECT_TRUE(g->rowsFit());
  }
  // Three bytes cannot even hold the header's four-byte size field.
  PackedDib tiny = PackedDib::Allocate(3);
  EXPECT_FALSE(ReadDibGeometry(tiny.lock().bytes()));
}

TEST(PackedDib, PixelsOfABitFieldPictureStartPastTheMasksBehindAPlainHeader) {
  for (const uint32_t headerSize : {40u, 56u}) {
    SCOPED_TRACE(headerSize);
    PackedDib dib = infoDib(16, 0, 200);
    auto lock = dib.lock();
    auto header = ReadStruct<BITMAPINFOHEADER>(lock.data());
    header.biSize = headerSize;
    header.biCompression = DIB_BI_BITFIELDS;
    WriteStruct(lock.data(), header);
    // DibBits steps over the header but not over masks behind it, so a plain header gives 40 here,
    // while the geometry adds three four-byte masks and gives 52.
    EXPECT_EQ(DibBits(lock.data()) - lock.data(), static_cast<std::ptrdiff_t>(headerSize));
    const auto g = ReadDibGeometry(lock.bytes());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->bitsOffset, headerSize == 40 ? 52u : 56u) << "a larger header holds its masks inside";
  }
  // 48 bytes hold the header, but the masks would end at 52.
  PackedDib cut = infoDib(16, 0, 48);
  auto header = ReadStruct<BITMAPINFOHEADER>(cut.lock().data());
  header.biCompression = DIB_BI_BITFIELDS;
  WriteStruct(cut.lock().data(), header);
  EXPECT_FALSE(ReadDibGeometry(cut.lock().bytes())) << "the masks run past the block";
}

TEST(PictureKind, TheEndingDecidesCaseIgnored) {
  // Only the text after the last dot counts, and it must match whole: "a.png.wav" is a sound and
  // "a.tiffany" is no TIFF. Names without a dot or with an unlisted ending fall to Sound.
  const std::pair<const char*, PictureKind> cases[] = {
      {"/p/a.bmp", PictureKind::Bitmap},    {"/p/A.GIF", PictureKind::Gif},     {"/p/IMG_1.JpG", PictureKind::Jpeg},
      {"/p/a.jpeg", PictureKind::Jpeg},     {"/p/a.JPE", PictureKind::Jpeg},    {"/p/a.png", PictureKind::Png},
      {"/p/a.WebP", PictureKind::Webp},     {"/p/a.heic", PictureKind::Heif},   {"/p/a.HEIF", PictureKind::Heif},
      {"/p/a.avif", PictureKind::Heif},     {"/p/a.wav", PictureKind::Sound},   {"/p/a.mid", PictureKind::Sound},
      {"bmp", PictureKind::Sound},          {".gif", PictureKind::Gif},         {"/p/apng", PictureKind::Sound},
      {"/p/a.png.wav", PictureKind::Sound}, {"/p/a.jpeg2", PictureKind::Sound}, {"/p/a.tif", PictureKind::Tiff},
      {"/p/a.TIFF", PictureKind::Tiff},     {"/p/a.Jxl", PictureKind::Jxl},     {"/p/a.tiffany", PictureKind::Sound},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(PictureKindOf(path), kind) << path;
}

TEST(PictureKind, TheEditorOffersExactlyTheTablesEndings) {
  for (const char* offered : {"a.bmp", "B.GIF", "c.Jpg", "d.WAV", "e.mid", "f g.x.jpg", "h.TIF", "i.jxl"})
    EXPECT_TRUE(IsLibraryEntryName(offered)) << offered;
  // Stricter than PictureKindOf, which calls a bare "bmp" a sound: here a name without a listed
  // ending is refused.
  for (const char* refused : {"a.txt", "bmp", "a.bmp.txt", "a.jpgx", "README", ""})
    EXPECT_FALSE(IsLibraryEntryName(refused)) << refused;
}
