/*
 * Checks the GIF reader from file to finished picture. Each test describes a picture, has it built
 * into bytes, often damages or extends those bytes, writes them to disk and loads them. The
 * resulting memory block is copied out and compared with the source pixels or with the picture
 * from an undamaged file. Message boxes raised on the way collect in the fixture, where tests
 * expect either none or exactly one with a given text, and they must be cleared between loads that
 * each raise one.
 */
#include <random>

#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "decode/GifDecoder.h"
#include "platform/ui/MessageQueue.h"

namespace {

// A copy of a picture block, so that comparisons need no lock and can outlive the block.
struct Picture {
  BITMAPINFOHEADER header{};
  std::vector<RGBQUAD> colors;
  std::vector<Bytes> rows;  // top row first, with their padding
};

// Expects a 40 byte header, 256 colour entries of 4 bytes and then the rows, which therefore start
// at 40 + 1024 = 1064. The size check also holds for a picture without rows or columns, whose
// block is just those 1064 bytes.
Picture unpack(const PackedDib& dib) {
  Picture p;
  const auto lock = dib.lock();
  p.header = ReadStruct<BITMAPINFOHEADER>(lock.data());
  for (int i = 0; i < 256; ++i) p.colors.push_back(ReadStruct<RGBQUAD>(lock.data() + 40 + 4 * i));
  // One byte per pixel, rounded up to a multiple of four: width 13 takes 16 bytes, width 8 stays
  // at 8.
  const std::size_t stride = (std::size_t(p.header.biWidth) + 3) & ~std::size_t{3};
  EXPECT_EQ(lock.size(), 1064 + stride * std::size_t(p.header.biHeight));
  // Rows are stored bottom up, so reading from the last one backwards puts the top row first.
  for (int y = p.header.biHeight - 1; y >= 0; --y) {
    const uint8_t* row = lock.data() + 1064 + stride * std::size_t(y);
    p.rows.emplace_back(row, row + stride);
  }
  return p;
}

// Takes ints so that loop variables can be listed without a cast for each value.
Bytes rowOf(std::initializer_list<int> values) { return Bytes(values.begin(), values.end()); }

// A fixed picture with values below `colors`. For 4 x 2 pixels in 2 colours it is 0, 1, 0, 1 over
// 1, 1, 1, 1, so the two rows can be told apart.
Bytes pattern(int width, int height, int colors) {
  Bytes pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(uint8_t((x * 7 + y * 13 + (x * y) % 5) % colors));
  return pixels;
}

bool sameRgb(const RGBQUAD& q, int r, int g, int b) {
  return q.rgbRed == r && q.rgbGreen == g && q.rgbBlue == b && q.rgbReserved == 0;
}

}  // namespace

class GifDecoder : public DecodeTest {
 protected:
  // Each call overwrites the same file. Tests that check a box naming the file write it and call
  // the loader themselves, because they need the path.
  PackedDib load(const Bytes& file) {
    const std::string name = writeFile("picture.gif", file);
    return AsShown(LoadGifFile(name), name);
  }
};

TEST_F(GifDecoder, TwoColourPictureFillsHeaderTableAndPaddedBottomUpRows) {
  GifSpec spec;
  spec.width = 13;
  spec.height = 3;
  spec.globalTable = {255, 0, 0, 0, 0, 255};  // red, blue
  // Runs of three do not divide the width of 13, so the rows open with three, two and one zeros,
  // and a swapped pair of rows would show.
  for (int i = 0; i < 13 * 3; ++i) spec.pixels.push_back(uint8_t((i / 3) % 2));
  const PackedDib dib = load(BuildGif(spec));
  ASSERT_TRUE(dib);
  const Picture p = unpack(dib);
  EXPECT_EQ(p.header.biSize, 40u);
  EXPECT_EQ(p.header.biWidth, 13);
  EXPECT_EQ(p.header.biHeight, 3);
  EXPECT_EQ(p.header.biPlanes, 1);
  EXPECT_EQ(p.header.biBitCount, 8);
  EXPECT_EQ(p.header.biSizeImage, 16u * 3);
  EXPECT_EQ(p.header.biClrUsed, 0u);
  EXPECT_EQ(p.header.biClrImportant, 2u);
  EXPECT_TRUE(sameRgb(p.colors[0], 255, 0, 0));
  EXPECT_TRUE(sameRgb(p.colors[1], 0, 0, 255));
  // The file holds two entries; the other 254 must be black and not leftover memory.
  for (int i = 2; i < 256; ++i) EXPECT_TRUE(sameRgb(p.colors[i], 0, 0, 0)) << i;
  for (int y = 0; y < 3; ++y) {
    Bytes expected(spec.pixels.begin() + 13 * y, spec.pixels.begin() + 13 * (y + 1));
    // The three padding bytes of each row are part of the comparison and must be zero.
    expected.resize(16, 0);
    EXPECT_EQ(p.rows[y], expected) << "row " << y;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GifDecoder, LargePictureThroughEveryCodeWidthAndFullTables) {
  GifSpec spec;
  spec.width = 301;
  spec.height = 250;
  spec.screenPacked = 0x87;
  spec.minimumSize = 8;
  // The product wraps at 32 bits and its top byte is the pixel: i = 1 gives 158, i = 2 gives 60.
  // The values spread over all 256 entries, which calls for minimum size 8 and codes that start at
  // 9 bits.
  for (int i = 0; i < spec.width * spec.height; ++i) spec.pixels.push_back(uint8_t((i * 2654435761u) >> 24));
  const Picture p = unpack(load(BuildGif(spec)));
  ASSERT_EQ(p.rows.size(), 250u);
  EXPECT_EQ(p.header.biClrImportant, 256u);
  for (int y = 0; y < spec.height; ++y)
    ASSERT_EQ(Bytes(p.rows[y].begin(), p.rows[y].begin() + spec.width),
              Bytes(spec.pixels.begin() + y * spec.width, spec.pixels.begin() + (y + 1) * spec.width))
        << "row " << y;
}

TEST_F(GifDecoder, InterlacedLinesLandOnTheirPassRows) {
  GifSpec spec;
  spec.width = 3;
  spec.height = 10;
  spec.imagePacked = 0x40;
  spec.screenPacked = 0x83;
  spec.minimumSize = 4;
  // Each pixel holds the number of its display row, so a misplaced row tells where it came from.
  // The values reach 9, hence the 16 entry table and minimum size 4.
  for (int y = 0; y < 10; ++y) spec.pixels.insert(spec.pixels.end(), 3, uint8_t(y));
  const Bytes file = BuildGif(spec);
  // The stream carries rows in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  const Picture p = unpack(load(file));
  for (int y = 0; y < 10; ++y) EXPECT_EQ(p.rows[y], rowOf({y, y, y, 0})) << "row " << y;

  // Waiting input never cuts a GIF short.
  QueueSyntheticInput(SyntheticInput::KeyPress);
  EXPECT_EQ(unpack(load(file)).rows, p.rows);
  ClearSyntheticInput();
}

TEST_F(GifDecoder, PrefixedFilesAndSignatures) {
  GifSpec spec;
  spec.pixels = pattern(4, 2, 2);
  const Bytes plain = BuildGif(spec);
  const Picture reference = unpack(load(plain));

  // The signature now stands at offset 128 instead of 0, and the loader has to find it there.
  Bytes prefixed(128, 'x');
  prefixed.insert(prefixed.begin() + 128, plain.begin(), plain.end());
  EXPECT_EQ(unpack(load(prefixed)).rows, reference.rows);

  Bytes gix = prefixed;
  // The first two letters match but the third does not, so a loader that settles on offset 0 too
  // early would miss the real signature at 128.
  gix[0] = 'G', gix[1] = 'I', gix[2] = 'X';
  EXPECT_EQ(unpack(load(gix)).rows, reference.rows);
  EXPECT_TRUE(boxes.empty());

  // The same wrong signature without a second one to fall back on: the whole file is shorter than
  // 128 bytes.
  Bytes notGif = plain;
  notGif[2] = 'X';
  const std::string name = writeFile("not.gif", notGif);
  EXPECT_FALSE(AsShown(LoadGifFile(name), name));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, name + " is not a valid GIF file");
  EXPECT_EQ(boxes[0].caption, "LUMAVIST ERROR");
  EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);

  // The previous load left its box behind, and the count below must cover this load alone.
  boxes.clear();
  EXPECT_FALSE(AsShown(LoadGifFile(path("missing.gif")), path("missing.gif")));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ERROR OPENING FILE " + path("missing.gif"));
  EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
  EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);
}

TEST_F(GifDecoder, BlocksBeforeTheImageAreSkippedAndOnlyTheFirstImageCounts) {
  GifSpec spec;
  spec.pixels = pattern(4, 2, 2);
  const Picture reference = unpack(load(BuildGif(spec)));

  GifSpec decorated = spec;
  decorated.beforeImage = {0x21, 0xF9, 4, 1,   0,   0,   0, 0,             // graphic control
                           0x21, 0xFE, 3, 'h', 'i', '!', 2, ',', ',', 0};  // comment holding separators
  GifSpec second = spec;
  // All ones, unlike the pattern, whose top row is 0, 1, 0, 1. Decoding the second image would
  // change the rows.
  second.pixels = Bytes(8, 1);
  const Bytes secondFile = BuildGif(second);
  // Skips the second file's 13 bytes of signature and screen descriptor and its 2 * 3 bytes of
  // colour table, so the copy starts at the image separator.
  decorated.afterImage.assign(secondFile.begin() + 13 + 6, secondFile.end());  // another image, then the trailer
  EXPECT_EQ(unpack(load(BuildGif(decorated))).rows, reference.rows);

  GifSpec stray = spec;
  // If 0x21 were still taken for an extension here, the 5 would be its block size and would
  // swallow the separator and four bytes of the image descriptor.
  stray.beforeImage = {0x3B, 0x21, 0x01, 0x05};  // after a stray byte only a separator counts
  EXPECT_EQ(unpack(load(BuildGif(stray))).rows, reference.rows);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GifDecoder, ColourTablesFollowTheirFlags) {
  GifSpec spec;
  spec.pixels = pattern(4, 2, 4);
  spec.minimumSize = 2;

  // Size bits without the table flag: no global table stands in the file.
  GifSpec noTable = spec;
  // A reader that went by the size bits alone would take 2 << 7 entries, 768 bytes, out of the
  // image data.
  noTable.screenPacked = 0x07;
  const Picture bare = unpack(load(BuildGif(noTable)));
  EXPECT_EQ(bare.header.biClrImportant, 0u);
  EXPECT_TRUE(sameRgb(bare.colors[1], 0, 0, 0));
  EXPECT_EQ(bare.rows[0], Bytes(spec.pixels.begin(), spec.pixels.begin() + 4));

  // A local table is read and replaces the global one, whatever their sizes.
  GifSpec local = spec;
  // The global table is empty in the spec and so is filled with greys: entry 4 is (4,4,4) and
  // entry 200 is (200,200,200). The black expected at both places below shows that nothing of it
  // remains under the four local entries.
  local.screenPacked = 0x87;
  local.imagePacked = 0x81;
  local.localTable = {10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 3};
  const Picture p = unpack(load(BuildGif(local)));
  EXPECT_EQ(p.header.biClrImportant, 4u);
  EXPECT_TRUE(sameRgb(p.colors[0], 10, 20, 30));
  EXPECT_TRUE(sameRgb(p.colors[3], 1, 2, 3));
  EXPECT_TRUE(sameRgb(p.colors[4], 0, 0, 0));
  EXPECT_TRUE(sameRgb(p.colors[200], 0, 0, 0));
  EXPECT_EQ(p.rows, bare.rows);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GifDecoder, StreamsWithoutLeadingClearOrEndAndTruncatedFiles) {
  GifSpec spec;
  spec.width = 5;
  spec.height = 4;
  spec.pixels = pattern(5, 4, 4);
  const Picture reference = unpack(load(BuildGif(spec)));

  GifSpec headless = spec;
  Bytes file = BuildGif(headless);
  // Counts back from the end: the file closes with the stream and one trailer byte. This holds
  // only while the stream measured here is made with the arguments BuildGif uses.
  const std::size_t streamAt = file.size() - LzwStream(spec.pixels, 2).size() - 1;
  const Bytes noClear = LzwStream(spec.pixels, 2, false);
  file.resize(streamAt);
  file.insert(file.end(), noClear.begin(), noClear.end());
  EXPECT_EQ(unpack(load(file)).rows, reference.rows);

  // Without an end code, the stream ends at its terminator and the trailer: the first
  // byte of the last sub-block is read again and the trailer taken for a size byte, so
  // every complete row stays and the file then ends.
  Bytes noEnd(file.begin(), file.begin() + long(streamAt));
  const Bytes open = LzwStream(spec.pixels, 2, true, false);
  noEnd.insert(noEnd.end(), open.begin(), open.end());
  noEnd.push_back(0x3B);
  const Picture endless = unpack(load(noEnd));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(endless.rows[y], reference.rows[y]) << y;

  // Cut inside the second data sub-block: the rows completed within the first stay, the
  // rest of the picture is entry 0.
  GifSpec big;
  big.width = 20;
  big.height = 40;
  big.screenPacked = 0x83;
  big.minimumSize = 4;
  std::minstd_rand noise(7);
  for (int i = 0; i < 800; ++i) big.pixels.push_back(uint8_t(noise() % 16));
  const Picture whole = unpack(load(BuildGif(big)));
  Bytes cut = BuildGif(big);
  const std::size_t bigStreamAt = cut.size() - LzwStream(big.pixels, 4).size() - 1;
  // Keeps the minimum size byte, the first sub-block with its size byte, then the second one's
  // size byte and nine bytes of its data.
  cut.resize(bigStreamAt + 1 + 1 + 255 + 10);
  const Picture truncated = unpack(load(cut));
  ASSERT_EQ(truncated.rows.size(), 40u);
  int complete = 0;
  while (complete < 40 && truncated.rows[complete] == whole.rows[complete]) ++complete;
  // The first sub-block holds 255 * 8 = 2040 bits, at least 226 codes of 9 bits. Each gives one
  // pixel or more, which fills 11 rows of 20.
  EXPECT_GE(complete, 255 * 8 / 9 / 20);  // codes are at most 9 bits wide here
  EXPECT_LT(complete, 40);
  // The row in progress at the cut must be blank as well, not half filled.
  for (int y = complete; y < 40; ++y) EXPECT_EQ(truncated.rows[y], Bytes(20, 0)) << y;

  // The file ends right after a code whose eight pixels complete a row: that row stays. Codes
  // 6 to 12 are runs of 1 of lengths 2 to 8, each defined as it is first used.
  GifSpec ones;
  ones.width = 8;
  ones.height = 7;
  ones.screenPacked = 0x81;
  // The first code 1 and codes 6 to 12 give 1 + 2 + ... + 8 = 36 pixels, four single ones make 40,
  // and the last code adds eight: 48 pixels, exactly six rows. The widths step up where a
  // decoder's table reaches 8 and 16 entries.
  std::vector<std::pair<int, int>> codes = {{4, 3}, {1, 3}, {6, 3}, {7, 3}};
  for (int code = 8; code <= 12; ++code) codes.push_back({code, 4});
  codes.insert(codes.end(), {{1, 4}, {1, 4}, {1, 4}, {1, 5}, {12, 5}});
  Bytes endsAtRow = BuildGif(ones);
  endsAtRow.resize(endsAtRow.size() - LzwStream(ones.pixels, 2).size() - 1);
  const Bytes onesStream = PackCodes(2, codes);
  endsAtRow.insert(endsAtRow.end(), onesStream.begin(), onesStream.end() - 1);  // no terminator
  const Picture cutAtRow = unpack(load(endsAtRow));
  for (int y = 0; y < 6; ++y) EXPECT_EQ(cutAtRow.rows[y], Bytes(8, 1)) << y;
  EXPECT_EQ(cutAtRow.rows[6], Bytes(8, 0));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GifDecoder, HostileDimensionsAndCodesStayInsideTheBlock) {
  struct Case {
    const char* name;
    int width, height, minimumSize;
    Bytes stream;
  };
  // A chain that loops: the bad code 7 becomes the previous code, so slot 7 is defined
  // with itself as prefix, and code 7 then walks it.
  const Bytes loop = PackCodes(2, {{4, 3}, {1, 3}, {7, 3}, {6, 3}, {7, 4}, {5, 4}});
  const Case cases[] = {
      {"width 0", 0, 3, 2, LzwStream(Bytes(9, 1), 2)},
      {"height 0", 3, 0, 2, LzwStream(Bytes(9, 1), 2)},
      {"code size 1", 3, 3, 1, Bytes{1, 1, 0xFF, 0}},
      {"code size 10", 3, 3, 10, Bytes{10, 1, 0xFF, 0}},
      {"looping prefix chain", 64, 64, 2, loop},
      {"more pixels than the picture", 2, 2, 2, LzwStream(Bytes(400, 3), 2)},
  };
  // The dimensions and codes vary, but the header and table stay valid, so the reader must still
  // return a block with the dimensions of the file, zero included. Pixel values are not compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GifSpec spec;
    spec.width = c.width;
    spec.height = c.height;
    spec.screenPacked = 0x81;
    Bytes file = BuildGif(spec);
    file.resize(file.size() - LzwStream(spec.pixels, 2).size() - 1);
    file.insert(file.end(), c.stream.begin(), c.stream.end());
    file.push_back(0x3B);
    const PackedDib dib = load(file);
    ASSERT_TRUE(dib);
    const Picture p = unpack(dib);
    EXPECT_EQ(p.header.biWidth, c.width);
    EXPECT_EQ(p.header.biHeight, c.height);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GifDecoder, FileEndingBeforeItsImageGivesNoPicture) {
  GifSpec spec;
  spec.pixels = pattern(4, 2, 2);
  spec.beforeImage = {0x21, 0xFE, 3, 'a', 'b', 'c', 0};
  const Bytes whole = BuildGif(spec);
  // The cuts fall inside the signature, inside the screen descriptor, one byte before the end of
  // the colour table, inside the comment block, and five bytes into the image descriptor.
  const std::size_t cuts[] = {3, 10, 13 + 6 - 1, 13 + 6 + 4, 13 + 6 + 7 + 5};
  for (std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    boxes.clear();
    const std::string name = writeFile("cut.gif", Bytes(whole.begin(), whole.begin() + long(cut)));
    EXPECT_FALSE(AsShown(LoadGifFile(name), name));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, name + " is not a valid GIF file");
  }
}

TEST_F(GifDecoder, PictureTooLargeForABlockShowsTheMemoryBox) {
  GifSpec spec;
  spec.width = 65535;
  spec.height = 65535;  // a 4 GB block
  // Sixteen pixels are enough, as the dimensions alone decide the block size: 65536 * 65535 + 1064
  // bytes, just under 2^32. The image must not be interlaced, since reordering would read all its
  // rows.
  spec.pixels = Bytes(16, 1);
  EXPECT_FALSE(load(BuildGif(spec)));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NOT ENOUGH MEMORY FOR LUMAVIST");
  EXPECT_EQ(boxes[0].caption, "LUMAVIST ERROR");
  EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);
}
