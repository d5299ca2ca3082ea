#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "decode/DecodePicture.h"
#include "decode/PictureLimit.h"

// The longest side, and the borders of the largest block at 24 bits and at 8 bits, where the
// full colour table tips it over.
TEST(PictureLimit, SidesAndTheLargestBlock) {
  const struct {
    int64_t width, height;
    int bitsPerPixel;
    bool within;
  } cases[] = {
      {65535, 1, 24, true},     {65536, 1, 24, false},    {1, 65536, 8, false},      {0, 0, 24, true},
      {-1, 5, 24, false},       {16384, 21845, 24, true}, {16384, 21846, 24, false}, {51652, 20787, 8, true},
      {51652, 20788, 8, false}, {18000, 18000, 24, true}, {20000, 20000, 24, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithinPictureLimit(c.width, c.height, c.bitsPerPixel), c.within)
        << c.width << " x " << c.height << " at " << c.bitsPerPixel;
}

using PictureSizeGates = DecodeTest;

// Every reader asks the gate once, with the size it decodes at, standing as shown, and the depth
// it holds, before it decodes; a refusal gives no picture and no box.
TEST_F(PictureSizeGates, EveryReaderAsksBeforeDecodingAndARefusalGivesNothing) {
  constexpr int W = 40, H = 24;
  const auto grey = [](int x, int) { return Rgb{uint8_t(x * 6), 0, 0}; };
  const auto colour = [](int x, int y) { return Rgb{uint8_t(x * 6), uint8_t(y * 10), 90}; };
  const auto rgba = [](int x, int y) { return Rgba{uint8_t(x * 6), uint8_t(y * 10), 90, 200}; };
  Bytes bmp;
  putInfoHeader(bmp, 3, 2, 24);
  bmp.resize(bmp.size() + 12 * 2, 0x40);
  GifSpec gif;
  gif.pixels.assign(8, 1);  // its 4 × 2 pixels

  const struct {
    const char* name;
    Bytes file;
    std::tuple<int, int, int> asked;
    ShownSize shown = {};
  } cases[] = {
      {"picture.bmp", BmpAround(bmp, 40), {3, 2, 24}},
      {"picture.gif", BuildGif(gif), {4, 2, 8}},
      {"colour.jpg", CompressJpeg(W, H, false, colour), {W, H, 24}},
      {"grey.jpg", CompressJpeg(W, H, true, grey), {W, H, 8}},
      {"turned.jpg", WithExifOrientation(CompressJpeg(W, H, false, colour), 6), {H, W, 24}},
      {"reduced.jpg", CompressJpeg(W, H, false, colour), {W / 2, H / 2, 24}, {W / 2, H / 2}},
      // PNG and TIFF hold their 24-bit DIB and a row or a band of rows; a reduced interlaced
      // picture also the sums of every reduced pixel, three 32-bit numbers.
      {"colour.png", EncodePng(W, H, PngKind::Rgb8, rgba), {W, H, 24}},
      {"alpha.png", EncodePng(W, H, PngKind::Rgba8, rgba), {W, H, 24}},
      {"reduced.png", EncodePng(W, H, PngKind::Rgba8, rgba), {W / 4, H / 4, 24}, {W / 4, H / 5}},
      {"interlaced.png", EncodePng(W, H, PngKind::InterlacedRgb8, rgba), {W / 4, H / 4, 96}, {W / 4, H / 4}},
      {"colour.webp", EncodeWebp(W, H, true, false, rgba), {W, H, 24}},
      {"reduced.webp", EncodeWebp(W, H, true, true, rgba), {W / 4, H / 4, 32}, {W / 4, H / 4}},
      {"colour.heic", EncodeHeif(W, H, HeifCodec::Hevc, false, rgba), {W, H, 24}},
      {"colour.tif", EncodeTiff(W, H, {}, rgba), {W, H, 24}},
      {"turned.tif", EncodeTiff(W, H, {.orientation = 8}, rgba), {H, W, 24}},
      {"reduced.tif", EncodeTiff(W, H, {.orientation = 8}, rgba), {H / 4, W / 4, 24}, {H / 4, W / 4}},
      // libjxl holds a 32-bit sample a channel.
      {"colour.jxl", EncodeJxl(W, H, {}, rgba), {W, H, 96}},
      {"alpha.jxl", EncodeJxl(W, H, {.alpha = true}, rgba), {W, H, 128}},
      {"turned.jxl", EncodeJxl(W, H, {.orientation = 6}, rgba), {H, W, 96}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = writeFile(c.name, c.file);
    for (const bool admitted : {false, true}) {
      std::vector<std::tuple<int, int, int>> asked;
      const auto shown = [&c](int, int) { return c.shown; };
      const PackedDib dib = AsShown(DecodePicture(PictureKindOf(file), file,
                                                  {.shownSize = c.shown.width ? ShownSizeOf(shown) : ShownSizeOf(),
                                                   .gate =
                                                       [&](int width, int height, int bits) {
                                                         asked.emplace_back(width, height, bits);
                                                         return admitted;
                                                       }}),
                                    file);
      EXPECT_EQ(bool(dib), admitted);
      EXPECT_EQ(asked, std::vector{c.asked});
    }
  }
  EXPECT_TRUE(boxes.empty());
}

// A HEIF grid that declares a smaller size than its canvas (libheif writes a small picture as a
// grid of one tile, whose size comes last): the gate is asked the canvas too once libheif has
// decoded it, and its refusal gives no picture and no box.
TEST_F(PictureSizeGates, AHeifPictureLargerThanItDeclaresIsPutToTheGateAgain) {
  constexpr int W = 40, H = 24;
  Bytes heic = EncodeHeif(W, H, HeifCodec::Hevc, false, [](int x, int y) {
    return Rgba{uint8_t(x * 6), uint8_t(y * 10), 90, 255};
  });
  const std::string_view ispe = "ispe";
  const auto at = std::find_end(heic.begin(), heic.end(), ispe.begin(), ispe.end());
  ASSERT_NE(at, heic.end());
  ASSERT_EQ(at[15], H);  // the declared height's lowest byte, after the type, version, flags and width
  at[15] = 2;
  const std::string file = writeFile("taller.heic", heic);
  for (const int refusedHeight : {0, H}) {
    std::vector<std::tuple<int, int, int>> asked;
    const PackedDib dib = DecodePicture(PictureKind::Heif, file,
                                        {.gate =
                                             [&](int width, int height, int bits) {
                                               asked.emplace_back(width, height, bits);
                                               return height != refusedHeight;
                                             }})
                              .takePicture();
    EXPECT_EQ(bool(dib), refusedHeight == 0);
    EXPECT_EQ(asked, (std::vector<std::tuple<int, int, int>>{{W, 2, 24}, {W, H, 24}}));
  }
  EXPECT_TRUE(boxes.empty());
}
