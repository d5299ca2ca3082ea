#include <QFileInfo>

#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "support/PictureTool.h"

namespace {

Bytes blockBytes(const PackedDib& dib) {
  const auto lock = dib.lock();
  return lock ? Bytes(lock.data(), lock.data() + lock.size()) : Bytes{};
}

// The start of a JPEG XL codestream naming a square picture `side` pixels a side, and no frame:
// the signature, then fields of bits written lowest first.
Bytes jxlHeaderOfSquare(uint32_t side) {
  uint64_t bits = 0;
  int count = 0;
  const auto put = [&](uint64_t value, int width) {
    bits |= value << count;
    count += width;
  };
  put(0, 1);                     // a size that is not a small multiple of 8
  put(2, 2), put(side - 1, 18);  // the height less one, in 18 bits
  put(1, 3);                     // the width as the height
  put(1, 1);                     // every other field of the header as its default
  Bytes out{0xFF, 0x0A};
  for (int i = 0; i < count; i += 8) out.push_back(uint8_t(bits >> i));
  return out;
}

}  // namespace

using PictureTool = DecodeTest;

// A run-length encoded picture whose code stream is longer than its rows would be, and a core-header
// picture, come out as information-header files whose sizes agree and that draw the same.
TEST_F(PictureTool, DecodeWritesRunLengthAndCoreHeaderPicturesAsValidFiles) {
  Bytes rle;
  const Bytes stream{0, 4, 1, 2, 3, 1, 0, 0, 4, 2, 0, 0, 0, 1};  // a literal row, a run, end of picture
  putInfoHeader(rle, 4, 2, 8, DIB_BI_RLE8, uint32_t(stream.size()), 4);
  for (uint32_t color : {0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu}) put32(rle, color);
  rle.insert(rle.end(), stream.begin(), stream.end());
  Bytes core;
  put32(core, 12), put16(core, 3), put16(core, 2), put16(core, 1), put16(core, 4);
  for (int i = 0; i < 16; ++i) core.insert(core.end(), {uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i)});
  core.insert(core.end(), {0x01, 0x23, 0, 0, 0x45, 0x6F, 0, 0});

  const struct {
    const char* name;
    Bytes file;
  } cases[] = {{"rle8.bmp", BmpAround(rle, 40 + 16)}, {"core.bmp", BmpAround(core, 12 + 48)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = writeFile(c.name, c.file);
    const std::vector<uint32_t> expected = DrawnPixels(AsShown(ReadBitmapFile(in), in));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(RunPictureTool({"decode", QString::fromStdString(in), QString::fromStdString(path("out.bmp"))}).exitCode,
              0);
    const Bytes out = readFile(path("out.bmp"));
    ASSERT_GE(out.size(), 14u + 40u);
    EXPECT_EQ(ReadStruct<uint32_t>(&out[2]), out.size());
    EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(&out[14]).biSize, 40u);
    EXPECT_EQ(DrawnPixels(AsShown(ReadBitmapFile(path("out.bmp")), path("out.bmp"))), expected);
  }
}

TEST_F(PictureTool, DecodeWritesWhatTheReaderGaveAndReportsBoxesOnStandardError) {
  GifSpec spec;
  spec.width = 7;
  spec.height = 5;
  for (int i = 0; i < 35; ++i) spec.pixels.push_back(uint8_t(i % 2));
  const std::string gif = writeFile("picture.GIF", BuildGif(spec));
  const QString out = QString::fromStdString(path("out.bmp"));

  const ToolRun decoded = RunPictureTool({"decode", QString::fromStdString(gif), out});
  EXPECT_EQ(decoded.exitCode, 0);
  EXPECT_EQ(decoded.errors, "");
  PackedDib expected = AsShown(LoadGifFile(gif), gif);
  ASSERT_TRUE(WriteBitmapFile(expected, path("expected.bmp")));
  EXPECT_EQ(readFile(out.toStdString()), readFile(path("expected.bmp")));

  const ToolRun missing = RunPictureTool({"decode", QString::fromStdString(path("gone.gif")), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.errors, "LUMAVIST FILE ERROR: ERROR OPENING FILE " + path("gone.gif") + "\n");

  EXPECT_EQ(RunPictureTool({"decode", QString::fromStdString(writeFile("song.wav", Bytes(8))), out}).exitCode, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PictureTool, PaletteOptionDecodesAsOnAPaletteScreen) {
  const std::string jpeg = writeFile("photo.jpg", CompressJpeg(32, 16, false, [](int x, int) {
                                       return Rgb{uint8_t(x * 8), 40, 200};
                                     }));
  const std::string out = path("out.bmp");
  for (const bool palette : {false, true}) {
    SCOPED_TRACE(palette);
    QStringList arguments{"decode", QString::fromStdString(jpeg), QString::fromStdString(out)};
    if (palette) arguments << "--palette";
    ASSERT_EQ(RunPictureTool(arguments).exitCode, 0);
    const PackedDib written = AsShown(ReadBitmapFile(out), out);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(blockBytes(written).data()).biBitCount, palette ? 8 : 24);
  }
}

// Tiny files whose headers claim pictures past the readers' limit are refused before anything
// is decoded, with the size and the limit said, and no file is written.
TEST_F(PictureTool, DecodeRefusesAPicturePastTheReadersLimitAndWritesNothing) {
  Bytes bmp;
  putInfoHeader(bmp, 30000, 30000, 24);
  bmp.resize(bmp.size() + 64);
  GifSpec gif;
  gif.width = gif.height = 65535;
  gif.pixels.assign(16, 1);
  const struct {
    const char* name;
    Bytes file;
    const char* size;
  } cases[] = {
      {"huge.jpg",
       WithFrameSize(CompressJpeg(16, 16, false,
                                  [](int, int) {
                                    return Rgb{1, 2, 3};
                                  }),
                     0xC0, 20000, 20000),
       "20000 x 20000 pixels at 24 bits"},
      {"huge.gif", BuildGif(gif), "65535 x 65535 pixels at 8 bits"},
      {"huge.bmp", BmpAround(bmp, 40), "30000 x 30000 pixels at 24 bits"},
      // One strip, for the directory to hold at any height.
      {"huge.tif",
       WithTiffSize(EncodeTiff(16, 16, {.rowsPerStrip = 65535},
                               [](int, int) {
                                 return Rgba{1, 2, 3, 255};
                               }),
                    30000, 30000),
       "30000 x 30000 pixels at 24 bits"},
      {"huge.jxl", jxlHeaderOfSquare(20000), "20000 x 20000 pixels at 96 bits"},
  };
  const std::string out = path("out.bmp");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = writeFile(c.name, c.file);
    const ToolRun run = RunPictureTool({"decode", QString::fromStdString(in), QString::fromStdString(out)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors,
              in + ": a picture of " + c.size + " is past the limit of 65535 pixels a side and 1024 MiB a picture\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out)));
  }
}

// libtiff and libjxl would print their own lines on damaged files: none reaches standard error,
// whether a picture comes of the file or not.
TEST_F(PictureTool, DamagedTiffAndJxlFilesPrintNothing) {
  const auto grey = [](int x, int y) { return Rgba{uint8_t(x * 9), uint8_t(y * 9), 90, 255}; };
  Bytes strips = EncodeTiff(24, 64, {.compression = TiffCompression::Lzw}, grey);
  std::fill(strips.begin() + 8 + 40, strips.begin() + long(strips.size() / 2), 0xFF);
  Bytes tags = EncodeTiff(24, 8, {}, grey);
  std::fill(tags.end() - 40, tags.end(), 0xEE);  // the directory's last entries
  Bytes codestream = EncodeJxl(24, 16, {}, grey);
  std::fill(codestream.begin() + 12, codestream.end(), 0x5A);
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"strips.tif", strips},
      {"tags.tif", tags},
      {"header.tif", Bytes{'I', 'I', 42, 0, 0xFF, 0xFF, 0, 0}},
      {"codestream.jxl", codestream},
      {"signature.jxl", Bytes{0xFF, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"not.jxl", Bytes(64, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunPictureTool(
        {"decode", QString::fromStdString(writeFile(c.name, c.file)), QString::fromStdString(path("out.bmp"))});
    EXPECT_EQ(run.errors, "");
  }
}
