/*
 * Tests palettes and the capture of bitmaps into DIB blocks, which meet in the 8-bit capture:
 * there the palette selected into the context decides both the colour table and the pixel indexes.
 * Capture blocks are filled with marker bytes beforehand, so a byte that GetDIBits should have
 * written, or cleared, stands out. Further tests cover device capabilities and blocks too small
 * for their rows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DibBuilder.h"
#include "platform/gdi/RasterDC.h"
#include "platform/gdi/RecordingDC.h"

namespace {

std::vector<uint8_t> logPalette(const std::vector<PALETTEENTRY>& entries) {
  std::vector<uint8_t> bytes;
  // The layout is a 16-bit version, a 16-bit entry count, then four bytes for each entry, red
  // first.
  put16(bytes, 0x300);
  put16(bytes, static_cast<uint16_t>(entries.size()));
  for (const PALETTEENTRY& e : entries) bytes.insert(bytes.end(), {e.peRed, e.peGreen, e.peBlue, e.peFlags});
  return bytes;
}

// An information header for a capture of the given size and depth, with room for its table and rows.
TestDib captureBlock(int width, int height, uint16_t bitCount) {
  // Rows are rounded up to four bytes: 5 pixels of 24 bits take 15 bytes and a stride of 16.
  const std::size_t stride = ((width * bitCount + 31) / 32) * 4;
  TestDib dib = infoDib(width, height, bitCount, 0, std::vector<uint32_t>(bitCount == 8 ? 256 : 0, 0x777777),
                        std::vector<uint8_t>(stride * height, 0xEE));
  return dib;
}

struct Picture {
  Picture(int width, int height) : bitmap(width, height) {
    // Pixels differ by row and by column, so flipped or shifted rows show. The bitmap is not
    // selected into dc; the tests hand both to GetDIBits.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, 0x102030 * (y + 1) + x);
  }
  Bitmap bitmap;
  MemoryDC dc;
};

}  // namespace

TEST(Palette, IsBuiltFromALogicalPaletteDescription) {
  const auto palette = CreatePalette(logPalette({{1, 2, 3, 0}, {250, 251, 252, 0}}));
  ASSERT_TRUE(palette);
  ASSERT_EQ(palette->entries().size(), 2u);
  EXPECT_EQ(palette->entries()[1].peBlue, 252);
  EXPECT_EQ(palette->nearestIndex(RGB(200, 255, 255)), 1);
  EXPECT_EQ(palette->nearestIndex(RGB(0, 0, 0)), 0);

  auto empty = CreatePalette(logPalette({}));
  ASSERT_TRUE(empty) << "a picture without a colour table still gets a (empty) palette";
  EXPECT_TRUE(empty->entries().empty());
  auto cut = logPalette({{1, 2, 3, 0}, {4, 5, 6, 0}});
  // The count still says two entries, but the last one lacks its flags byte, so no palette is
  // made.
  cut.pop_back();
  EXPECT_FALSE(CreatePalette(cut));
  EXPECT_FALSE(CreatePalette(std::vector<uint8_t>{0, 3}));
}

TEST(Palette, SelectionGivesThePreviousPaletteAndSurvivesDeletion) {
  MemoryDC dc;
  auto palette = CreatePalette(logPalette({{9, 9, 9, 0}}));
  Palette* original = SelectPalette(dc, palette.get(), false);
  EXPECT_EQ(original, &DefaultPalette());
  // The result is the number of entries in the selected palette: 1 here, 20 once the default one
  // is back.
  EXPECT_EQ(RealizePalette(dc), 1u);
  EXPECT_TRUE(UnrealizeObject(*palette));
  EXPECT_EQ(SelectPalette(dc, nullptr, false), nullptr);
  // A colour with 1 in its top byte is a palette index, here entry 0, so it tells which palette is
  // selected.
  EXPECT_EQ(GetNearestColor(dc, 0x01000000), RGB(9, 9, 9)) << "a failed selection changes nothing";

  // The palette is deleted while still selected, and the context must fall back to the default
  // one.
  DeleteObject(palette);
  EXPECT_EQ(GetNearestColor(dc, 0x01000000), RGB(0, 0, 0)) << "back on the default palette, entry 0 black";
  EXPECT_EQ(RealizePalette(dc), 20u);
  EXPECT_EQ(SelectPalette(dc, original, false), &DefaultPalette());
}

TEST(DeviceCaps, ATrueColourScreenShowsEveryColour) {
  MemoryDC dc;
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
  EXPECT_EQ(GetNearestColor(dc, RGB(220, 220, 220)), RGB(220, 220, 220));
  // With 2 in the top byte the low three bytes are an RGB colour, which comes back unchanged and
  // without the marker.
  EXPECT_EQ(GetNearestColor(dc, 0x02000000 | RGB(0, 0, 190)), RGB(0, 0, 190));

  DcLog log;
  // The recording context reports the depth set in its log, not that of the memory context behind
  // it.
  log.bitsPerPixel = 8;
  RecordingDC palettedScreen(dc, log);
  EXPECT_EQ(GetDeviceCaps(palettedScreen, BITSPIXEL), 8);
  EXPECT_EQ(GetDeviceCaps(palettedScreen, PLANES), 1);
}

TEST(GetDIBits, Captures24BitRowsBottomUpAndDrawsBackTheSame) {
  Picture picture(5, 3);
  TestDib capture = captureBlock(5, 3, 24);
  EXPECT_EQ(GetDIBits(picture.dc, picture.bitmap, 0, 3, capture.block, capture.bitsOffset, DIB_RGB_COLORS), 3);
  const uint8_t* bottomRow = capture.block.data() + capture.bitsOffset;
  // The first row in memory is the picture's bottom row, y = 2, with blue in byte 0 and red in
  // byte 2.
  const uint32_t bottomLeft = picture.bitmap.pixel(0, 2);
  EXPECT_EQ(bottomRow[0], static_cast<uint8_t>(bottomLeft));
  EXPECT_EQ(bottomRow[2], static_cast<uint8_t>(bottomLeft >> 16));
  // Five pixels end at byte 14, so byte 15 is padding; it held 0xEE before the capture.
  EXPECT_EQ(bottomRow[15], 0) << "row padding is zero";

  Bitmap copy(5, 3);
  MemoryDC dc;
  dc.SelectObject(copy);
  SetDIBitsToDevice(dc, 0, 0, 5, 3, 0, 0, 0, 3, capture.block, capture.bitsOffset, DIB_RGB_COLORS);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(copy.pixel(x, y), picture.bitmap.pixel(x, y)) << x << "," << y;
}

TEST(GetDIBits, Captures8BitsThroughTheSelectedPalette) {
  Bitmap bitmap(3, 1);
  bitmap.setPixel(0, 0, 0xFF0000);
  bitmap.setPixel(1, 0, 0x0000F0);
  bitmap.setPixel(2, 0, 0x101010);
  MemoryDC dc;
  // Pure red is entry 2. 0x0000F0 has no exact match and takes the nearest, blue at 1; 0x101010
  // takes black at 0.
  auto palette = CreatePalette(logPalette({{0, 0, 0, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}}));
  SelectPalette(dc, palette.get(), false);
  RealizePalette(dc);
  TestDib capture = captureBlock(3, 1, 8);
  EXPECT_EQ(GetDIBits(dc, bitmap, 0, 1, capture.block, capture.bitsOffset, DIB_RGB_COLORS), 1);
  const uint8_t* table = capture.block.data() + 40;
  // Table entries are stored blue, green, red, zero, the reverse of the palette's order, so the
  // second entry reads 255, 0, 0, 0.
  EXPECT_EQ(std::vector<uint8_t>(table, table + 12), (std::vector<uint8_t>{0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0}));
  EXPECT_EQ(table[12], 0) << "entries beyond the palette are cleared";
  EXPECT_EQ(table[1023], 0);
  const uint8_t* pixels = capture.block.data() + capture.bitsOffset;
  // The fourth byte pads the row of three indexes.
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 4), (std::vector<uint8_t>{2, 1, 0, 0}));
}

TEST(GetDIBits, WritesNothingWhereTheBlockCannotHoldTheRows) {
  Picture picture(4, 4);
  TestDib capture = captureBlock(4, 4, 24);
  // Rows of 4 pixels take exactly 12 bytes, so the missing byte belongs to a pixel. Asking for
  // four rows must fail before anything is written, while three need only 36 of the 47 bytes left.
  capture.block.pop_back();
  const auto before = capture.block;
  EXPECT_EQ(GetDIBits(picture.dc, picture.bitmap, 0, 4, capture.block, capture.bitsOffset, DIB_RGB_COLORS), 0);
  EXPECT_EQ(capture.block, before);
  EXPECT_EQ(GetDIBits(picture.dc, picture.bitmap, 0, 3, capture.block, capture.bitsOffset, DIB_RGB_COLORS), 3)
      << "three of the rows fit";

  TestDib rle = captureBlock(4, 4, 8);
  const uint32_t rle8 = 1;
  // Offset 16 is the compression field; a capture into a run-length format is refused even though
  // the block has room.
  std::memcpy(rle.block.data() + 16, &rle8, 4);
  EXPECT_EQ(GetDIBits(picture.dc, picture.bitmap, 0, 4, rle.block, rle.bitsOffset, DIB_RGB_COLORS), 0);
}
