/*
 * Encodes one four-colour picture in JPEG, HEIF, TIFF and JPEG XL files that each name an
 * orientation, decodes them and checks that each colour lands in the corner where a viewer should
 * see it. The tests share the stored picture and a table of expected corners, and nearly all end
 * in one helper that unpacks the DIB and compares its size and four corner pixels. Two further
 * JPEG tests look at the colour table and at decoding to a reduced size, where the turn has to fit
 * in with other work.
 */
#include <functional>

#include "DecodeFixture.h"
#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "decode/HeifLoader.h"
#include "decode/JpegLoader.h"
#include "decode/JxlLoader.h"
#include "decode/TiffLoader.h"

namespace {

// A landscape picture of four quadrants as the sensor stored it: red, green / blue, white.
constexpr int StoredWidth = 48, StoredHeight = 32;
// RGBQUAD lists blue first, then green, red and a reserved byte, so {0, 0, 255, 0} is red.
const RGBQUAD Red{0, 0, 255, 0}, Green{0, 255, 0, 0}, Blue{255, 0, 0, 0}, White{255, 255, 255, 0};

// The quadrants meet at x = 24 and y = 16: (23, 15) is red, (24, 15) green and (24, 16) white.
// Four different corners make all eight orientations distinguishable.
Rgba stored(int x, int y) {
  if (y < StoredHeight / 2) return x < StoredWidth / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
  return x < StoredWidth / 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
}

// What each orientation shows in its top-left, top-right, bottom-left and bottom-right corner.
struct Shown {
  int orientation;
  RGBQUAD topLeft, topRight, bottomLeft, bottomRight;
};
// Kept in order of orientation, since tests pick rows by index: shown[0] is 1 and shown[5] is 6.
// For 6, the stored bottom-left blue moves to the top left, the red above it to the top right,
// green to the bottom right and white to the bottom left.
const Shown shown[] = {
    {1, Red, Green, Blue, White},  // upright
    {2, Green, Red, White, Blue},  // mirrored left to right
    {3, White, Blue, Green, Red},  // half a turn
    {4, Blue, White, Red, Green},  // mirrored top to bottom
    {5, Red, Blue, Green, White},  // mirrored along the top-left diagonal
    {6, Blue, Red, White, Green},  // a quarter turn clockwise
    {7, White, Green, Blue, Red},  // mirrored along the other diagonal
    {8, Green, White, Red, Blue},  // a quarter turn anticlockwise
};

// A failed ASSERT returns from this helper alone, so a caller's loop still goes on to its next
// orientation.
void expectShownAs(const PackedDib& dib, const Shown& s) {
  ASSERT_TRUE(dib);
  const Loaded l = UnpackDib(dib);
  // Orientations 5 to 8 swap the sides, so the 48 × 32 picture has to come out as 32 × 48.
  const bool quarterTurn = s.orientation >= 5;
  ASSERT_EQ(l.header.biWidth, quarterTurn ? StoredHeight : StoredWidth);
  ASSERT_EQ(l.header.biHeight, quarterTurn ? StoredWidth : StoredHeight);
  // Samples lie two pixels in from each edge, well away from the quadrant borders where lossy
  // compression blurs colours. At width 48 the right one is x = 45, the mirror of x = 2.
  const int right = l.header.biWidth - 3, bottom = l.header.biHeight - 3;
  const std::pair<RGBQUAD, RGBQUAD> corners[] = {{l.colorAt(2, 2), s.topLeft},
                                                 {l.colorAt(right, 2), s.topRight},
                                                 {l.colorAt(2, bottom), s.bottomLeft},
                                                 {l.colorAt(right, bottom), s.bottomRight}};
  // Any two of the four colours differ by 255 in at least one channel, so a tolerance of 40
  // absorbs compression error without confusing quadrants.
  for (const auto& [got, want] : corners) expectNear(got, want.rgbRed, want.rgbGreen, want.rgbBlue, 40);
}

Bytes storedJpeg() {
  return CompressJpeg(StoredWidth, StoredHeight, false, [](int x, int y) {
    const Rgba c = stored(x, y);
    return Rgb{c.r, c.g, c.b};
  });
}

}  // namespace

using Orientation = DecodeTest;

TEST_F(Orientation, JpegIsTurnedAsItsExifBlockSaysInEitherByteOrder) {
  for (const bool bigEndian : {false, true})
    for (const Shown& s : shown) {
      SCOPED_TRACE(testing::Message() << "orientation " << s.orientation << (bigEndian ? " big-endian" : ""));
      const std::string file = writeFile("turned.jpg", WithExifOrientation(storedJpeg(), s.orientation, bigEndian));
      expectShownAs(AsShown(LoadJpegFile(file), file), s);
    }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Orientation, PaletteJpegKeepsItsColourTableWhenTurned) {
  const PackedDib dib =
      LoadJpegFile(writeFile("turned.jpg", WithExifOrientation(storedJpeg(), 6)), {.screen = ScreenColours::Palette})
          .takePicture();
  expectShownAs(dib, shown[5]);
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biBitCount, 8);
  EXPECT_GT(l.header.biClrUsed, 0u);
  // A turned row is 32 one-byte pixels, already a multiple of four, so the 48 rows carry no
  // padding and the block is exactly header, used colours and pixels.
  EXPECT_EQ(l.blockSize, 40 + 4 * std::size_t(l.header.biClrUsed) + StoredHeight * StoredWidth);
}

TEST_F(Orientation, ValuesOutsideTheEightAndBrokenBlocksLeaveThePictureAsStored) {
  Bytes pastTheEnd = WithExifOrientation(storedJpeg(), 6);
  // Index 16 follows 2 bytes of start marker, 4 of segment marker and length, 6 of Exif signature
  // and 4 of TIFF byte order and number.
  pastTheEnd[2 + 4 + 6 + 4] = 0xF0;  // the first directory's offset points far past the block
  // 0 and 9 lie just outside the valid 1 to 8. The broken block still holds orientation 6, so a
  // reader that found it anyway would fail the size check.
  const Bytes cases[] = {WithExifOrientation(storedJpeg(), 0), WithExifOrientation(storedJpeg(), 9), pastTheEnd};
  for (const Bytes& file : cases) expectShownAs(LoadJpegFile(writeFile("odd.jpg", file)).takePicture(), shown[0]);
}

TEST_F(Orientation, HeifIsTurnedAsItsContainerSays) {
  for (const Shown& s : shown) {
    SCOPED_TRACE(testing::Message() << "orientation " << s.orientation);
    const std::string file =
        writeFile("turned.heic", EncodeHeif(StoredWidth, StoredHeight, HeifCodec::Hevc, false, stored, s.orientation));
    expectShownAs(AsShown(LoadHeifFile(file), file), s);
  }
}

// The TIFF Orientation tag, read here from JPEG-compressed strips and from tiles, and the
// JPEG XL header's orientation.
TEST_F(Orientation, TiffAndJxlAreTurnedAsTheirFilesSay) {
  const struct {
    const char* name;
    std::function<Bytes(int orientation)> write;
    DecodeResult (*read)(const std::string&, const DecodeOptions&);
  } formats[] = {
      {"jpeg.tif",
       [](int o) {
         return EncodeTiff(StoredWidth, StoredHeight, {.compression = TiffCompression::Jpeg, .orientation = o}, stored);
       },
       LoadTiffFile},
      {"tiled.tif",
       [](int o) { return EncodeTiff(StoredWidth, StoredHeight, {.orientation = o, .tiled = true}, stored); },
       LoadTiffFile},
      {"turned.jxl", [](int o) { return EncodeJxl(StoredWidth, StoredHeight, {.orientation = o}, stored); },
       LoadJxlFile},
  };
  for (const auto& format : formats)
    for (const Shown& s : shown) {
      SCOPED_TRACE(testing::Message() << format.name << " orientation " << s.orientation);
      // A function pointer carries no default arguments, so the empty options are passed
      // explicitly.
      expectShownAs(format.read(writeFile(format.name, format.write(s.orientation)), {}).takePicture(), s);
    }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Orientation, AQuarterTurnedJpegIsAskedItsShownSizeStandingAndReducedToCoverIt) {
  const std::string file = writeFile("turned.jpg", WithExifOrientation(storedJpeg(), 6));
  std::vector<std::pair<int, int>> asked;
  const PackedDib dib = AsShown(LoadJpegFile(file, {.shownSize =
                                                        [&](int width, int height) {
                                                          asked.emplace_back(width, height);
                                                          return ShownSize{width / 4, height / 4};
                                                        }}),
                                file);
  // One call is expected, with the turned size 32 × 48. The answer of 8 × 12 must then be the size
  // of the finished picture, not of the picture before its turn.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{StoredHeight, StoredWidth}}));
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biWidth, StoredHeight / 4);
  EXPECT_EQ(l.header.biHeight, StoredWidth / 4);
}
