/*
 * Runs the PNG, WebP, HEIF, TIFF and JPEG XL readers over small pictures encoded on the spot and
 * checks the DIBs and faults they return. One table pairs each encoder with its reader and with
 * how exact the colours must be, and the tests for whole, broken and interrupted loads walk it.
 * Separate tests build larger or altered files to see what survives damage. Faulty results also go
 * through AsShown, so that the recorded boxes can be checked to be empty at the end.
 */
#include <functional>
#include <random>

#include "DecodeFixture.h"
#include "PictureWriters.h"
#include "decode/HeifLoader.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/TiffLoader.h"
#include "decode/WebpLoader.h"
#include "platform/ui/MessageQueue.h"

namespace {

constexpr int Width = 40, Height = 24;

// Quadrants red, green / blue, white; the right half half-transparent where alpha is kept.
Rgba quadrants(int x, int y) {
  const uint8_t alpha = x < Width / 2 ? 255 : 128;
  if (y < Height / 2) return x < Width / 2 ? Rgba{255, 0, 0, alpha} : Rgba{0, 255, 0, alpha};
  return x < Width / 2 ? Rgba{0, 0, 255, alpha} : Rgba{255, 255, 255, alpha};
}

using Reader = DecodeResult (*)(const std::string& name, const DecodeOptions& options);

// One row of the table. The encoder takes the pixel function as an argument, and keepsAlpha tells
// whether the file carries its alpha, which decides the colours expected in the right half.
struct Format {
  const char* name;
  std::function<Bytes(const RgbaPixels&)> encode;
  Reader read;
  bool keepsAlpha;
  int tolerance;  // lossy codecs and 4:2:0 chroma blur the quadrant edges' colours
};

// The tolerance is 0 for exact opaque files, 1 where blending over black or reducing 16 bits may
// round, and 40 for lossy codecs. File names must differ, since they name both the scratch file
// and the trace.
const Format formats[] = {
    {"rgb.png", [](auto& p) { return EncodePng(Width, Height, PngKind::Rgb8, p); }, LoadPngFile, false, 0},
    {"rgba.png", [](auto& p) { return EncodePng(Width, Height, PngKind::Rgba8, p); }, LoadPngFile, true, 1},
    {"palette.png", [](auto& p) { return EncodePng(Width, Height, PngKind::PaletteWithTransparency, p); }, LoadPngFile,
     true, 1},
    {"interlaced.png", [](auto& p) { return EncodePng(Width, Height, PngKind::InterlacedRgb8, p); }, LoadPngFile, false,
     0},
    {"lossy.webp", [](auto& p) { return EncodeWebp(Width, Height, false, false, p); }, LoadWebpFile, false, 40},
    {"lossless.webp", [](auto& p) { return EncodeWebp(Width, Height, true, true, p); }, LoadWebpFile, true, 1},
    {"photo.heic", [](auto& p) { return EncodeHeif(Width, Height, HeifCodec::Hevc, false, p); }, LoadHeifFile, false,
     40},
    {"alpha.heic", [](auto& p) { return EncodeHeif(Width, Height, HeifCodec::Hevc, true, p); }, LoadHeifFile, true, 40},
    {"photo.avif", [](auto& p) { return EncodeHeif(Width, Height, HeifCodec::Av1, false, p); }, LoadHeifFile, false,
     40},
    {"lzw.tif", [](auto& p) { return EncodeTiff(Width, Height, {.compression = TiffCompression::Lzw}, p); },
     LoadTiffFile, false, 0},
    {"rgba16.tif",
     [](auto& p) {
       return EncodeTiff(Width, Height,
                         {.samples = TiffSamples::Rgba, .bitsPerSample = 16, .compression = TiffCompression::Deflate},
                         p);
     },
     LoadTiffFile, true, 1},
    {"lossless.jxl", [](auto& p) { return EncodeJxl(Width, Height, {.alpha = true}, p); }, LoadJxlFile, true, 1},
    {"lossy.jxl", [](auto& p) { return EncodeJxl(Width, Height, {.lossless = false}, p); }, LoadJxlFile, false, 40},
};

}  // namespace

class FormatReaders : public DecodeTest {
 protected:
  std::string write(const Format& format) { return writeFile(format.name, format.encode(quadrants)); }
};

TEST_F(FormatReaders, EveryKindIsA24BitBottomUpDibWithAlphaOverBlack) {
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const PackedDib dib = format.read(write(format), {}).takePicture();
    ASSERT_TRUE(dib);
    const Loaded l = UnpackDib(dib);
    EXPECT_EQ(l.header.biSize, 40u);
    EXPECT_EQ(l.header.biWidth, Width);
    EXPECT_EQ(l.header.biHeight, Height);
    EXPECT_EQ(l.header.biPlanes, 1);
    EXPECT_EQ(l.header.biBitCount, 24);
    EXPECT_EQ(l.header.biCompression, 0u);
    EXPECT_EQ(l.header.biClrUsed, 0u);
    // A row of 40 pixels takes 120 bytes, already a multiple of four, so there is no padding: 40 +
    // 120 x 24 = 2920 bytes.
    EXPECT_EQ(l.blockSize, 40u + 120 * Height);
    // Corners, away from the edges that lossy codecs smear.
    const int half = format.keepsAlpha ? 128 : 255;
    // Over black, a channel of 255 at alpha 128 comes out as 255 x 128 / 255 = 128, so green
    // becomes (0, 128, 0) and white a middle grey. Files without alpha keep 255 there.
    expectNear(l.colorAt(2, 2), 255, 0, 0, format.tolerance);
    expectNear(l.colorAt(Width - 3, 2), 0, half, 0, format.tolerance);
    expectNear(l.colorAt(2, Height - 3), 0, 0, 255, format.tolerance);
    expectNear(l.colorAt(Width - 3, Height - 3), half, half, half, format.tolerance);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormatReaders, DeepGreyPngIsReducedToEightBitsOfGrey) {
  // The largest value is 39 x 6 = 234, so the ramp never wraps around a byte. The test expects the
  // red value given here in all three channels of the DIB.
  const auto ramp = [](int x, int) { return Rgba{uint8_t(x * 6), 0, 0, 255}; };
  const PackedDib dib =
      LoadPngFile(writeFile("grey16.png", EncodePng(Width, Height, PngKind::Grey16, ramp))).takePicture();
  ASSERT_TRUE(dib);
  const Loaded l = UnpackDib(dib);
  for (const int x : {0, 17, 39}) expectNear(l.colorAt(x, 5), x * 6, x * 6, x * 6, 1);
}

TEST_F(FormatReaders, BrokenFilesGiveWhatCouldBeReadAndNeverABox) {
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const Bytes whole = format.encode(quadrants);
    // Nothing at all, 200 bytes of text, and the first 20 bytes of a real file, which get a reader
    // past the signature but not to any pixels.
    const struct {
      const char* name;
      Bytes file;
    } broken[] = {{"empty-", {}}, {"text-", Bytes(200, 'x')}, {"head-", Bytes(whole.begin(), whole.begin() + 20)}};
    for (const auto& b : broken) {
      const std::string file = writeFile(b.name + std::string(format.name), b.file);
      DecodeResult read = format.read(file, {});
      EXPECT_EQ(read.fault(), DecodeFault::Unreadable) << b.name;
      EXPECT_FALSE(AsShown(std::move(read), file));
    }
    // A file that does not exist must be told apart from one that opens but makes no sense:
    // CannotOpen here, Unreadable above.
    DecodeResult missing = format.read(path("missing"), {});
    EXPECT_EQ(missing.fault(), DecodeFault::CannotOpen);
    EXPECT_FALSE(AsShown(std::move(missing), path("missing")));
  }
  // A PNG that breaks off in its pixels keeps the rows it had, black below them. Noise below
  // the top quadrants keeps the compressed rows long, so the cut falls among them.
  std::minstd_rand noise;
  // The generator starts from its default seed, so the noise, and with it the place of the cut, is
  // the same on each run.
  const Bytes png = EncodePng(Width, 400, PngKind::Rgb8, [&](int x, int y) {
    return y < Height ? quadrants(x, y) : Rgba{uint8_t(noise()), uint8_t(noise()), uint8_t(noise()), 255};
  });
  const PackedDib cut =
      LoadPngFile(writeFile("cut.png", Bytes(png.begin(), png.end() - long(png.size() / 2)))).takePicture();
  ASSERT_TRUE(cut);
  const Loaded l = UnpackDib(cut);
  EXPECT_EQ(l.header.biHeight, 400);
  // The top row band is lossless and lies before the cut, so it must be exact; row 399 lies behind
  // it and must be plain black.
  expectNear(l.colorAt(2, 2), 255, 0, 0, 0);
  expectNear(l.colorAt(2, 399), 0, 0, 0, 0);
  EXPECT_TRUE(boxes.empty());
}

// libtiff writes its directory behind the strips, so a file cut short has none; damage to the
// later strips ends the picture there instead, black below. A JPEG XL file that breaks off gives
// what libjxl can show of the part it has: a lossy picture's coarse layer comes first.
TEST_F(FormatReaders, DamagedTiffStripsAndACutJpegXlKeepWhatWasRead) {
  constexpr int Tall = 400;
  std::minstd_rand noise;
  const auto noisy = [&](int x, int y) {
    return y < Height ? quadrants(x, y) : Rgba{uint8_t(noise()), uint8_t(noise()), uint8_t(noise()), 255};
  };
  Bytes tiff = EncodeTiff(Width, Tall, {.compression = TiffCompression::Lzw}, noisy);
  // Overwrites the third quarter of the file, bytes 500 to 749 of 1000. The header and first
  // strips in front and the directory at the end stay whole, so the reader still finds its way to
  // the damaged strips.
  std::fill(tiff.begin() + long(tiff.size() / 2), tiff.begin() + long(tiff.size() * 3 / 4), 0xFF);
  const PackedDib damaged = LoadTiffFile(writeFile("damaged.tif", tiff)).takePicture();
  ASSERT_TRUE(damaged);
  const Loaded t = UnpackDib(damaged);
  EXPECT_EQ(t.header.biHeight, Tall);
  expectNear(t.colorAt(2, 2), 255, 0, 0, 0);
  expectNear(t.colorAt(2, Tall - 1), 0, 0, 0, 0);

  // The upper 200 rows repeat the quadrants every 24 rows and the lower 200 are solid blue, so a
  // point near the bottom has a colour that cannot be mistaken for undecoded black.
  const auto bands = [](int x, int y) { return y < Tall / 2 ? quadrants(x, y % Height) : Rgba{0, 0, 255, 255}; };
  const Bytes jxl = EncodeJxl(Width, Tall, {.lossless = false}, bands);
  const PackedDib cut =
      LoadJxlFile(writeFile("cut.jxl", Bytes(jxl.begin(), jxl.end() - long(jxl.size() / 3)))).takePicture();
  ASSERT_TRUE(cut);
  const Loaded j = UnpackDib(cut);
  EXPECT_EQ(j.header.biHeight, Tall);
  // With the last third of the file gone only coarse detail may be left, hence the wide tolerance
  // of 90; the blue near the bottom shows that the coarse layer covers the whole height.
  expectNear(j.colorAt(4, 4), 255, 0, 0, 90);
  expectNear(j.colorAt(4, Tall - 4), 0, 0, 255, 90);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormatReaders, SizesBeyondSixteenBitsAreRefusedBeforeAnyRowIsDecoded) {
  // The new width is stored big-endian as 00 01 11 70, which is 65536 + 4464 = 70000 and so past
  // the 65535 that sixteen bits hold.
  Bytes png = EncodePng(16, 16, PngKind::Rgb8, quadrants);
  // IHDR's width, behind the 8-byte signature and the chunk's length and type.
  png[16] = 0, png[17] = 1, png[18] = 0x11, png[19] = 0x70;  // 70000
  EXPECT_FALSE(LoadPngFile(writeFile("wide.png", png)).takePicture());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormatReaders, WaitingInputStopsTheLoadOnlyWhenAsked) {
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const std::string file = write(format);
    // The key press stays queued through both loads below: the first, asked to stop on input,
    // gives up, while the second must ignore it and finish. The checks are EXPECTs, so a failure
    // still reaches the clearing and leaves no key press for the next format.
    QueueSyntheticInput(SyntheticInput::KeyPress);
    DecodeResult stopped = format.read(file, {.abortOnInput = true});
    EXPECT_EQ(stopped.fault(), DecodeFault::StoppedByInput);
    EXPECT_FALSE(AsShown(std::move(stopped), file));
    EXPECT_TRUE(format.read(file, {}));
    ClearSyntheticInput();
    // With the queue empty again, asking to stop on input must not stop anything.
    EXPECT_TRUE(format.read(file, {.abortOnInput = true}));
  }
  EXPECT_TRUE(boxes.empty());
}
