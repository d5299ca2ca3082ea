#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "DecodeFixture.h"
#include "JpegBuilder.h"
#include "decode/JpegLoader.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/MessageQueue.h"

namespace {

// Top half red, bottom half blue, with a grey ramp across so the quantizer has work.
Rgb halves(int x, int y, int height) {
  const uint8_t ramp = uint8_t(x % 64);
  return y < height / 2 ? Rgb{230, ramp, ramp} : Rgb{ramp, ramp, 230};
}

// The rows the JPEG library gives for the file in one pass, top first, decoded at the loader's
// settings (blue-green-red, the fast transform, plain upsampling) at `eighths`/8 of its size.
struct LibraryRows {
  int width = 0, height = 0, components = 0;
  Bytes rows;
};
LibraryRows decodeInOnePass(const std::string& file, unsigned eighths) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.output_message = [](j_common_ptr) {};
  jpeg_create_decompress(&info);
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  jpeg_stdio_src(&info, stream);
  jpeg_read_header(&info, TRUE);
  if (info.out_color_space == JCS_RGB) info.out_color_space = JCS_EXT_BGR;
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  info.scale_num = eighths;
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  LibraryRows out{int(info.output_width), int(info.output_height), info.output_components, {}};
  const std::size_t rowBytes = std::size_t(out.width) * std::size_t(out.components);
  out.rows.resize(rowBytes * std::size_t(out.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rows.data() + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(stream);
  return out;
}

}  // namespace

class JpegLoader : public DecodeTest {
 protected:
  std::string colourFile(int width = 641, int height = 40) {
    return writeFile("colour.jpg",
                     CompressJpeg(width, height, false, [=](int x, int y) { return halves(x, y, height); }));
  }
};

TEST_F(JpegLoader, ColourOnATrueColourScreenIs24BitBottomUpBlueGreenRed) {
  const PackedDib dib = LoadJpegFile(colourFile()).takePicture();
  ASSERT_TRUE(dib);
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biSize, 40u);
  EXPECT_EQ(l.header.biWidth, 641);
  EXPECT_EQ(l.header.biHeight, 40);
  EXPECT_EQ(l.header.biPlanes, 1);
  EXPECT_EQ(l.header.biBitCount, 24);
  EXPECT_EQ(l.header.biClrUsed, 0u);
  EXPECT_EQ(l.header.biSizeImage, 0u);
  EXPECT_EQ(l.stride, 1924u);
  EXPECT_EQ(l.blockSize, 40u + 1924 * 40);
  for (int y = 0; y < 40; ++y) EXPECT_EQ(l.rowsBytes[1924 * std::size_t(y) + 1923], 0) << "padding of row " << y;
  expectNear(l.colorAt(0, 0), 230, 0, 0);
  expectNear(l.colorAt(640, 5), 230, 0, 0);
  expectNear(l.colorAt(3, 39), 3, 3, 230);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(JpegLoader, PaletteScreenQuantizesToTheChosenColours) {
  const PackedDib dib = LoadJpegFile(colourFile(100, 60), {.screen = ScreenColours::Palette}).takePicture();
  ASSERT_TRUE(dib);
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biBitCount, 8);
  EXPECT_GT(l.header.biClrUsed, 16u);
  EXPECT_LE(l.header.biClrUsed, 234u);
  EXPECT_EQ(l.stride, 100u);
  EXPECT_EQ(l.blockSize, 40 + 4 * std::size_t(l.header.biClrUsed) + 100 * 60);
  for (const RGBQUAD& c : l.colors) EXPECT_EQ(c.rgbReserved, 0);
  expectNear(l.colorAt(0, 0), 230, 0, 0);
  expectNear(l.colorAt(30, 59), 30, 30, 230);
  EXPECT_TRUE(boxes.empty());
}

// Four flat bands of grey, each two blocks wide, so that the compressed levels stay exact.
TEST_F(JpegLoader, GreyPictureIs8BitThroughAGreyRampAndLeavesLaterPicturesToTheScreen) {
  const uint8_t bands[] = {0, 100, 200, 255};
  const Bytes grey = CompressJpeg(64, 16, true, [&](int x, int) { return Rgb{bands[x / 16], 0, 0}; });
  for (const bool palette : {false, true}) {
    SCOPED_TRACE(palette ? "palette screen" : "true-colour screen");
    const ScreenColours screen = palette ? ScreenColours::Palette : ScreenColours::TrueColour;
    const PackedDib dib = LoadJpegFile(writeFile("grey.jpg", grey), {.screen = screen}).takePicture();
    ASSERT_TRUE(dib);
    const Loaded l = UnpackDib(dib);
    EXPECT_EQ(l.header.biBitCount, 8);
    EXPECT_EQ(l.stride, 64u);
    EXPECT_EQ(l.blockSize, 40 + 4 * std::size_t(l.header.biClrUsed) + 64 * 16);
    // A ramp from black to white: on a true-colour screen every level, so the samples are the
    // picture's own, and on a palette screen the quantizer's levels.
    if (palette) {
      EXPECT_LE(l.colors.size(), 234u);
    } else {
      EXPECT_EQ(l.colors.size(), 256u);
    }
    ASSERT_GT(l.colors.size(), 1u);
    EXPECT_EQ(l.colors.front().rgbRed, 0);
    EXPECT_EQ(l.colors.back().rgbRed, 255);
    for (std::size_t i = 0; i < l.colors.size(); ++i) {
      const RGBQUAD& c = l.colors[i];
      EXPECT_TRUE(c.rgbRed == c.rgbGreen && c.rgbRed == c.rgbBlue && c.rgbReserved == 0) << "entry " << i;
      if (i > 0) {
        EXPECT_GT(c.rgbRed, l.colors[i - 1].rgbRed) << "entry " << i;
      }
    }
    for (int band = 0; band < 4; ++band)
      expectNear(l.colorAt(16 * band + 8, 8), bands[band], bands[band], bands[band], 2);

    // A colour picture after it is as the screen wants: 24-bit on a true-colour screen.
    const Loaded after = UnpackDib(LoadJpegFile(colourFile(), {.screen = screen}).takePicture());
    EXPECT_EQ(after.header.biBitCount, palette ? 8 : 24);
    EXPECT_EQ(after.header.biClrUsed == 0, !palette);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(JpegLoader, DamagedAndForeignFiles) {
  Bytes whole = CompressJpeg(200, 120, false, [](int x, int y) { return halves(x, y, 120); });
  const Bytes truncated(whole.begin(), whole.begin() + long(whole.size() / 2));
  const PackedDib partial = LoadJpegFile(writeFile("cut.jpg", truncated)).takePicture();
  ASSERT_TRUE(partial);
  expectNear(UnpackDib(partial).colorAt(5, 5), 230, 5, 5);

  // Whatever follows the rows (here a second frame header before the end marker) is not read,
  // at a reduced scale as at full size.
  Bytes trailing(whole.begin(), whole.end() - 2);
  const uint8_t frameMarker[] = {0xFF, 0xC0};
  const auto sof = std::search(whole.begin(), whole.end(), std::begin(frameMarker), std::end(frameMarker));
  ASSERT_NE(sof, whole.end());
  trailing.insert(trailing.end(), sof, sof + 2 + (sof[2] << 8 | sof[3]));
  trailing.insert(trailing.end(), {0xFF, 0xD9});
  const std::string doubled = writeFile("second-frame.jpg", trailing);
  for (const int eighths : {8, 4}) {
    SCOPED_TRACE(eighths);
    const PackedDib shown = LoadJpegFile(doubled, {.shownSize =
                                                       [eighths](int width, int height) {
                                                         return ShownSize{width * eighths / 8, height * eighths / 8};
                                                       }})
                                .takePicture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(UnpackDib(shown).header.biWidth, 200 * eighths / 8);
  }

  EXPECT_FALSE(
      LoadJpegFile(writeFile("text.jpg", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'})).takePicture());
  EXPECT_FALSE(LoadJpegFile(writeFile("empty.jpg", Bytes{})).takePicture());
  EXPECT_TRUE(boxes.empty());

  testing::internal::CaptureStderr();
  EXPECT_FALSE(AsShown(LoadJpegFile(path("missing.jpg")), path("missing.jpg")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't open " + path("missing.jpg") + "\n");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(JpegLoader, ForgedSizesNeverCommitGigabytes) {
  const auto flat = [](int, int) { return Rgb{1, 2, 3}; };
  // The block for 60000 × 60000 is refused: the memory box.
  const std::string huge = writeFile("huge.jpg", WithFrameSize(CompressJpeg(16, 16, false, flat), 0xC0, 60000, 60000));
  EXPECT_FALSE(AsShown(LoadJpegFile(huge), huge));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NOT ENOUGH MEMORY TO RUN LUMAVIST");
  EXPECT_EQ(boxes[0].caption, "LUMAVIST ERROR");
  EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONINFORMATION);

  // A progressive file buffers all its coefficients before any row comes out; for
  // 20000 × 20000 the library refuses that buffer, before the block is even asked for.
  boxes.clear();
  const Bytes progressive = CompressJpeg(16, 16, false, flat, 90, true);
  EXPECT_TRUE(LoadJpegFile(writeFile("small.jpg", progressive)).takePicture());
  EXPECT_FALSE(LoadJpegFile(writeFile("forged.jpg", WithFrameSize(progressive, 0xC2, 20000, 20000))).takePicture());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(JpegLoader, WaitingInputStopsTheLoadOnlyWhenAsked) {
  const std::string file = colourFile(64, 32);
  for (const SyntheticInput input : {SyntheticInput::KeyPress, SyntheticInput::ButtonPress}) {
    SCOPED_TRACE(int(input));
    QueueSyntheticInput(input);
    DecodeResult stopped = LoadJpegFile(file, {.abortOnInput = true});
    EXPECT_EQ(stopped.fault(), DecodeFault::StoppedByInput);
    EXPECT_FALSE(AsShown(std::move(stopped), file));
    EXPECT_TRUE(AsShown(LoadJpegFile(file), file));
    ClearSyntheticInput();
  }
  QueueSyntheticInput(SyntheticInput::TimerTick);
  EXPECT_TRUE(AsShown(LoadJpegFile(file, {.abortOnInput = true}), file));
  ClearSyntheticInput();
  EXPECT_TRUE(AsShown(LoadJpegFile(file, {.abortOnInput = true}), file));
  EXPECT_TRUE(boxes.empty());
}

// The row checks look at the event system only about once a millisecond; a key that arrives
// while a large picture decodes must still stop it.
TEST_F(JpegLoader, AKeyArrivingDuringTheLoadStopsItBetweenThrottledChecks) {
  const std::string file = colourFile(2400, 2400);
  QWidget window;
  window.show();
  QCoreApplication::processEvents();
  int yields = 0;
  SetYieldObserver([&] {
    if (++yields == 3)
      QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(QEvent::KeyPress, 'k', Qt::NoModifier, "k"));
  });
  {
    // As in the program, the load runs inside a show step, where what a look sees stays held.
    const ShowStepScope step;
    EXPECT_FALSE(AsShown(LoadJpegFile(file, {.abortOnInput = true}), file));
  }
  SetYieldObserver(nullptr);
  EXPECT_GE(yields, 3);
  EXPECT_LT(yields, 2 * 2400) << "the load ran to its last row";
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.empty());
}

TEST(JpegScaleEighths, TheSmallestScaleThatStillCoversTheShownSize) {
  struct Case {
    int width, height;
    ShownSize shown;
    int eighths;
  };
  for (const Case& c : std::vector<Case>{
           {4000, 3000, {1440, 1080}, 3},  // full screen 1920 x 1080: 1500 x 1125, where 2/8 is 1000 wide
           {4000, 3000, {1500, 1125}, 3},  // exactly covered
           {4000, 3000, {1501, 1125}, 4},
           {4000, 3000, {500, 375}, 1},
           {4000, 3000, {501, 375}, 2},
           {4001, 3001, {501, 376}, 1},    // the scaled size is rounded up
           {3000, 4000, {810, 1080}, 3},   // upright: the height decides
           {4000, 3000, {3501, 2000}, 8},  // 7/8 would be 3500 wide
           {4000, 3000, {4000, 3000}, 8},  // its own size
           {4000, 3000, {6000, 4500}, 8},  // enlarged
           {4000, 3000, {4000, 200}, 8},   // as wide as itself in one direction
           {4000, 3000, {0, 0}, 8},        // not known
           {18000, 18000, {1080, 1080}, 1},
       }) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " shown " << c.shown.width << "x"
                                    << c.shown.height);
    EXPECT_EQ(JpegScaleEighths(c.width, c.height, c.shown), c.eighths);
  }
}

TEST_F(JpegLoader, AReducedDecodeIsTheOwnSizeDividedAndKeepsItsColours) {
  const std::string file = colourFile(641, 40);
  int askedWidth = 0, askedHeight = 0;
  const PackedDib dib = AsShown(LoadJpegFile(file, {.shownSize =
                                                        [&](int width, int height) {
                                                          askedWidth = width, askedHeight = height;
                                                          return ShownSize{80, 5};
                                                        }}),
                                file);
  EXPECT_EQ(askedWidth, 641);
  EXPECT_EQ(askedHeight, 40);
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biWidth, 81);
  EXPECT_EQ(l.header.biHeight, 5);
  EXPECT_EQ(l.header.biBitCount, 24);
  // Column 40 averages source columns 320 to 327, where the ramp restarts at 0.
  expectNear(l.colorAt(40, 0), 230, 4, 4);
  expectNear(l.colorAt(40, 4), 4, 4, 230);
  // A scale between the halvings: 641 x 3/8 and 40 x 3/8, rounded up.
  const Loaded threeEighths = UnpackDib(AsShown(LoadJpegFile(file, {.shownSize =
                                                                        [](int, int) {
                                                                          return ShownSize{200, 12};
                                                                        }}),
                                                file));
  EXPECT_EQ(threeEighths.header.biWidth, 241);
  EXPECT_EQ(threeEighths.header.biHeight, 15);
  expectNear(threeEighths.colorAt(0, 0), 230, 4, 4);
  expectNear(threeEighths.colorAt(0, 14), 4, 4, 230);
}

TEST_F(JpegLoader, AForgedHugeFrameShownInAScreenDecodesAtAnEighth) {
  const auto flat = [](int, int) { return Rgb{1, 2, 3}; };
  const std::string file =
      writeFile("forged.jpg", WithFrameSize(CompressJpeg(16, 16, false, flat), 0xC0, 18000, 18000));
  const PackedDib dib = AsShown(LoadJpegFile(file, {.shownSize =
                                                        [](int, int) {
                                                          return ShownSize{1080, 1080};
                                                        }}),
                                file);
  const Loaded l = UnpackDib(dib);
  EXPECT_EQ(l.header.biWidth, 2250);
  EXPECT_EQ(l.header.biHeight, 2250);
  EXPECT_TRUE(boxes.empty());
}

// A large picture decodes in bands of rows on several threads: every row must come out where a
// single pass puts it, whatever band it falls in, also at a reduced scale, for grey, and past
// the point where a cut file ends.
TEST_F(JpegLoader, ALargePictureHasTheRowsOfASinglePass) {
  const auto rowsApart = [](int x, int y) { return Rgb{uint8_t(y * 7), uint8_t(x), uint8_t((x ^ y) * 3)}; };
  const Bytes colour = CompressJpeg(1203, 1001, false, rowsApart, 90);
  struct Case {
    const char* name;
    Bytes file;
    unsigned eighths;
  };
  for (const Case& c : std::vector<Case>{
           {"colour", colour, 8},
           {"colour at 5/8", CompressJpeg(2001, 1703, false, rowsApart, 90), 5},
           {"grey", CompressJpeg(1100, 1000, true, rowsApart, 90), 8},
           {"cut in the upper rows", Bytes(colour.begin(), colour.begin() + long(colour.size() * 2 / 5)), 8},
           {"cut in the lower rows", Bytes(colour.begin(), colour.begin() + long(colour.size() * 9 / 10)), 8},
       }) {
    SCOPED_TRACE(c.name);
    const std::string file = writeFile("large.jpg", c.file);
    const unsigned eighths = c.eighths;
    const PackedDib dib =
        AsShown(LoadJpegFile(file, {.shownSize =
                                        [eighths](int width, int height) {
                                          return ShownSize{int(width * eighths / 8), int(height * eighths / 8)};
                                        }}),
                file);
    ASSERT_TRUE(dib);
    const Loaded l = UnpackDib(dib);
    const LibraryRows expected = decodeInOnePass(file, eighths);
    ASSERT_EQ(l.header.biWidth, expected.width);
    ASSERT_EQ(l.header.biHeight, expected.height);
    const std::size_t rowBytes = std::size_t(expected.width) * std::size_t(expected.components);
    int differentRows = 0;
    for (int y = 0; y < expected.height; ++y)
      if (!std::equal(l.at(0, y), l.at(0, y) + rowBytes, expected.rows.begin() + long(rowBytes * std::size_t(y))))
        ++differentRows;
    EXPECT_EQ(differentRows, 0);
  }
  EXPECT_TRUE(boxes.empty());
}
