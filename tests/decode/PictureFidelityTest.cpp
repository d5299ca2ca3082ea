// TIFF pictures decode as ImageMagick reads them, and JPEG XL pictures as their encoder was
// given them, within a peak signal-to-noise ratio that no visible fault keeps.
#include <QProcess>
#include <cmath>
#include <functional>
#include <limits>

#include "DecodeFixture.h"
#include "PictureWriters.h"
#include "decode/JxlLoader.h"
#include "decode/TiffLoader.h"

namespace {

constexpr int Width = 61, Height = 45;
constexpr double LeastPsnr = 35;

// Smooth ramps and a disc with a hard edge, the alpha falling from left to right.
Rgba scene(int x, int y) {
  const int dx = x - 30, dy = y - 22;
  const bool disc = dx * dx + dy * dy < 15 * 15;
  return Rgba{uint8_t(x * 255 / (Width - 1)), uint8_t(disc ? 220 : y * 255 / (Height - 1)), uint8_t(128 + x - y),
              uint8_t(255 - 2 * x)};
}

// The scene in few enough colours for a palette.
Rgba fewColours(int x, int y) {
  const Rgba c = scene(x, y);
  return Rgba{uint8_t(c.r / 51 * 51), uint8_t(c.g / 51 * 51), uint8_t(c.b / 51 * 51), 255};
}

Rgba otherScene(int x, int y) { return Rgba{uint8_t(255 - x), 30, uint8_t(y * 5), 255}; }

// Rows of red, green and blue bytes, top row first.
struct Pixels {
  int width = 0, height = 0;
  Bytes rgb;
};

// What ImageMagick's convert writes to standard output for these arguments.
Bytes convert(const QStringList& arguments) {
  QProcess process;
  process.start("convert", arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << "ImageMagick's convert (tools/install-deps.sh installs it) failed on "
                  << arguments.join(' ').toStdString() << ": " << process.readAllStandardError().toStdString();
    return {};
  }
  const QByteArray out = process.readAllStandardOutput();
  return Bytes(out.begin(), out.end());
}

// The file as ImageMagick reads it: turned upright, over black.
Pixels imageMagickReading(const std::string& file) {
  const QString name = QString::fromStdString(file);
  const Bytes size = convert({name + "[0]", "-auto-orient", "-format", "%w %h", "info:"});
  Pixels p;
  std::sscanf(std::string(size.begin(), size.end()).c_str(), "%d %d", &p.width, &p.height);
  p.rgb = convert({name + "[0]", "-auto-orient", "-background", "black", "-alpha", "remove", "-depth", "8", "rgb:-"});
  return p;
}

// The source picture as it should show: grey as its red sample, over black.
Pixels sourceOverBlack(const RgbaPixels& pixel, bool grey, bool alpha) {
  Pixels p{Width, Height, {}};
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const Rgba c = pixel(x, y);
      const int a = alpha ? c.a : 255;
      for (const int v : {int(c.r), int(grey ? c.r : c.g), int(grey ? c.r : c.b)})
        p.rgb.push_back(uint8_t((v * a + 127) / 255));
    }
  return p;
}

Pixels decoded(const PackedDib& dib) {
  if (!dib) return {};
  const Loaded l = UnpackDib(dib);
  Pixels p{l.header.biWidth, l.header.biHeight, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const RGBQUAD c = l.colorAt(x, y);
      p.rgb.insert(p.rgb.end(), {c.rgbRed, c.rgbGreen, c.rgbBlue});
    }
  return p;
}

double psnr(const Pixels& a, const Pixels& b) {
  double squares = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) squares += std::pow(double(a.rgb[i]) - double(b.rgb[i]), 2);
  if (squares == 0) return std::numeric_limits<double>::infinity();
  return 10 * std::log10(255.0 * 255.0 * double(a.rgb.size()) / squares);
}

void expectFaithful(const Pixels& got, const Pixels& reference, const std::string& name) {
  ASSERT_EQ(got.width, reference.width);
  ASSERT_EQ(got.height, reference.height);
  ASSERT_EQ(reference.rgb.size(), std::size_t(got.width) * std::size_t(got.height) * 3);
  const double figure = psnr(got, reference);
  EXPECT_GE(figure, LeastPsnr);
  ::testing::Test::RecordProperty("psnr " + name, std::to_string(figure));
}

}  // namespace

using PictureFidelity = DecodeTest;

TEST_F(PictureFidelity, TiffReadsAsImageMagickReadsIt) {
  using enum TiffCompression;
  using enum TiffSamples;
  // Written by libtiff, or by ImageMagick from a PNG of the scene (opaque when `opaque`) with
  // the arguments given. ImageMagick reads JPEG-compressed TIFF through libtiff's RGBA interface,
  // which flips pictures of the quarter-turn orientations where it should turn them, and whose
  // colour, already multiplied by alpha, it multiplies again: no such file is compared with it.
  const struct {
    const char* name;
    TiffSpec spec;
    QStringList imageMagick = {};
    int shownWidth = Width;
    bool opaque = false;
  } cases[] = {
      {"rgb8", {}},
      {"rgb8-lzw", {.compression = Lzw, .rowsPerStrip = 5}},
      {"rgb8-deflate", {.compression = Deflate}},
      {"rgb8-packbits", {.compression = PackBits, .rowsPerStrip = 1}},
      {"rgb8-jpeg", {.compression = Jpeg}},
      {"grey8-jpeg", {.samples = Grey, .compression = Jpeg}},
      {"grey8", {.samples = Grey}},
      {"rgb16-lzw", {.bitsPerSample = 16, .compression = Lzw}},
      {"grey16-deflate", {.samples = Grey, .bitsPerSample = 16, .compression = Deflate}},
      {"rgba8-lzw", {.samples = Rgba, .compression = Lzw}},
      {"rgba16-deflate", {.samples = Rgba, .bitsPerSample = 16, .compression = Deflate}},
      {"palette-lzw", {.samples = Palette, .compression = Lzw}},
      {"rgb8-tiled-deflate", {.compression = Deflate, .tiled = true}},
      {"rgb8-planes-lzw", {.compression = Lzw, .planes = true}},
      {"rgba16-tiled-planes", {.samples = Rgba, .bitsPerSample = 16, .tiled = true, .planes = true}},
      {"turned-3", {.compression = Lzw, .orientation = 3}},
      {"turned-5-tiled", {.orientation = 5, .tiled = true}, {}, Height},
      {"turned-6-deflate", {.compression = Deflate, .orientation = 6}, {}, Height},
      {"turned-8-grey16", {.samples = Grey, .bitsPerSample = 16, .orientation = 8}, {}, Height},
      {"im-jpeg", {}, {"-compress", "JPEG", "-quality", "90"}, Width, true},
      {"im-zip-16", {}, {"-depth", "16", "-compress", "Zip"}},
      {"im-palette", {}, {"-type", "Palette", "-compress", "LZW"}},
      {"im-grey", {}, {"-colorspace", "Gray", "-compress", "LZW"}},
      {"im-alpha", {}, {"-compress", "LZW"}},
      {"im-turned-6", {}, {"-orient", "RightTop", "-compress", "LZW"}, Height},
      {"im-turned-7", {}, {"-orient", "RightBottom"}, Height},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file;
    if (c.imageMagick.isEmpty()) {
      file = writeFile(std::string(c.name) + ".tif",
                       EncodeTiff(Width, Height, c.spec, c.spec.samples == Palette ? fewColours : scene));
    } else {
      const std::string source = writeFile(std::string(c.name) + ".png",
                                           EncodePng(Width, Height, c.opaque ? PngKind::Rgb8 : PngKind::Rgba8, scene));
      file = path(std::string(c.name) + ".tif");
      convert(QStringList{QString::fromStdString(source)} + c.imageMagick + QStringList{QString::fromStdString(file)});
    }
    const Pixels got = decoded(AsShown(LoadTiffFile(file), file));
    EXPECT_EQ(got.width, c.shownWidth);
    expectFaithful(got, imageMagickReading(file), c.name);
  }
  EXPECT_TRUE(boxes.empty());
}

// ImageMagick here reads no JPEG XL; the encoder's source stands in for it.
TEST_F(PictureFidelity, JxlReadsAsItsSourceWasEncoded) {
  const struct {
    const char* name;
    JxlSpec spec;
  } cases[] = {
      {"rgb8", {}},
      {"rgba8", {.alpha = true}},
      {"grey8", {.grey = true}},
      {"grey8-alpha", {.grey = true, .alpha = true}},
      {"rgb16", {.bitsPerSample = 16}},
      {"rgba16", {.alpha = true, .bitsPerSample = 16}},
      {"lossy", {.lossless = false, .distance = 0.5f}},
      {"lossy-alpha", {.lossless = false, .distance = 0.5f, .alpha = true}},
      {"lossy-grey", {.lossless = false, .distance = 0.5f, .grey = true}},
      {"animation", {.secondFrame = otherScene}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = writeFile(std::string(c.name) + ".jxl", EncodeJxl(Width, Height, c.spec, scene));
    expectFaithful(decoded(AsShown(LoadJxlFile(file), file)), sourceOverBlack(scene, c.spec.grey, c.spec.alpha),
                   c.name);
  }
  EXPECT_TRUE(boxes.empty());
}
