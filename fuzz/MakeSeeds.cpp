// Writes small valid pictures of each format into DIR/bmp, DIR/gif, DIR/jpeg, DIR/png,
// DIR/webp, DIR/heif, DIR/tiff and DIR/jxl, BMP pictures with the setups that end them into
// DIR/grid, DIR/collage and DIR/palette, settings files with scripts into DIR/settings and help
// files into DIR/help: the starting corpora of the fuzz harnesses.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "support/Bytes.h"

namespace {

void save(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Writes by length, not up to the first NUL, because the settings scripts and one help seed hold
// NULs between their fields.
void save(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

// Builds a whole BMP file: the DIB first, then the 14-byte file header, whose size and pixel
// offset depend on it. Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 +
// 31) / 32 * 4 gives a stride of 16.
Bytes bmp(int width, int height, int bitCount, int colors, bool core) {
  Bytes dib;
  const std::size_t stride = ((std::size_t(width) * bitCount + 31) / 32) * 4;
  if (core) {
    // The 12-byte header has 16-bit sizes and is followed by 3-byte colours, where the other form
    // has 4-byte ones. Colour 5 becomes the bytes 5, 10, 15.
    put32(dib, 12), put16(dib, uint16_t(width)), put16(dib, uint16_t(height));
    put16(dib, 1), put16(dib, uint16_t(bitCount));
    for (int i = 0; i < colors; ++i) put16(dib, uint16_t(i * 0x0201)), dib.push_back(uint8_t(i * 3));
  } else {
    putInfoHeader(dib, width, height, uint16_t(bitCount), 0, uint32_t(stride * height), uint32_t(colors));
    for (int i = 0; i < colors; ++i) put32(dib, uint32_t(i * 0x030201));
  }
  // The fill ignores the colour count: byte 1 is 37, an index past the 16 colours of the 8-bit
  // pictures.
  for (std::size_t i = 0; i < stride * std::size_t(height); ++i) dib.push_back(uint8_t(i * 37));
  Bytes file{'B', 'M'};
  // The offset is the file header plus all of the DIB before its rows. For the 6x3 core picture
  // that is 14 + 72 - 12 = 74: 14, then 12 of header and 48 of colours.
  put32(file, uint32_t(dib.size() + 14)), put32(file, 0), put32(file, uint32_t(14 + dib.size() - stride * height));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

// Gives palette indexes below `colors`. The i / 5 term keeps rows apart: with 8 colours and 8
// pixels a row, i * 7 alone would repeat the same row, but pixel 8 gives 57 % 8 = 1 where pixel 0
// gives 0.
Bytes pixels(int count, int colors) {
  Bytes out;
  for (int i = 0; i < count; ++i) out.push_back(uint8_t((i * 7 + i / 5) % colors));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[1];
  // The folders must exist before the first save, since an ofstream does not create them.
  for (const char* kind :
       {"bmp", "gif", "jpeg", "png", "webp", "heif", "tiff", "jxl", "grid", "collage", "palette", "settings", "help"})
    std::filesystem::create_directories(dir / kind);

  save(dir / "bmp/rgb24.bmp", bmp(5, 3, 24, 0, false));
  save(dir / "bmp/pal8.bmp", bmp(7, 4, 8, 16, false));
  save(dir / "bmp/pal1.bmp", bmp(9, 2, 1, 2, false));
  save(dir / "bmp/core4.bmp", bmp(6, 3, 4, 16, true));

  // The last four bytes choose the window's setup (fuzz/LayoutTargets.cpp): flags, the area's
  // width and height, the effect.
  const struct {
    const char* name;
    Bytes picture;
  } laidOut[] = {
      {"pal8", bmp(7, 4, 8, 16, false)}, {"rgb24", bmp(5, 3, 24, 0, false)}, {"core4", bmp(6, 3, 4, 16, true)}};
  // By setupOf, {0x05, 40, 30, 3} means automatic size with effects in an area of 41x31, as each
  // size is the byte modulo 64 plus 1. The last byte seeds the random places, and its top two bits
  // choose the palette harness's layout: 0xc0 gives index 3, the collage.
  const Bytes setups[] = {{0x00, 23, 15, 37}, {0x05, 40, 30, 3}, {0x1e, 63, 47, 20}, {0xe7, 9, 61, 0xc0}};
  for (const auto& [name, picture] : laidOut)
    for (std::size_t i = 0; i < std::size(setups); ++i)
      for (const char* layout : {"grid", "collage", "palette"}) {
        Bytes file = picture;
        // The setup goes after the rows, so the sizes and offset in the BMP's headers still hold.
        file.insert(file.end(), setups[i].begin(), setups[i].end());
        save(dir / layout / (std::string(name) + "-" + std::to_string(i) + ".bmp"), file);
      }

  // A settings file, two NULs, then a script (fuzz/TextFileTargets.cpp) of NUL-separated fields:
  // each step's number, then its own fields.
  using namespace std::literals;
  // A number is the first byte of its field, and step 0 is written as an empty field, which reads
  // as 0, because a NUL would end the field.
  const auto settingsSeed = [](std::string_view text, std::initializer_list<std::string_view> script) {
    std::string seed = std::string(text) + "\0\0"s;
    for (std::string_view field : script) seed.append(field).push_back('\0');
    // The last NUL is dropped: left in place, it would open one more empty field, which the
    // harness would run as a step 0.
    seed.pop_back();
    return seed;
  };
  // The closing line break matters: requireTextKept returns without checking a text that lacks
  // one.
  const std::string_view settings =
      "; kept as written\n[MainSetup]\nDisplayInterval=5\nPictures=4\nCurrentLibrary=L1\n\n[Setup]\nAutoSize=1\n"
      "[Libraries]\nL0=Holiday\nL1=Garden \n[L0]\nFile0=/home/a/one.jpg\nFile1=/home/a/two.png\n"
      "[L1\nFile0=/lost\n[Effects]\nSelectedEffects=0,3,5\nEffectSpeed=150\n"sv;
  // Steps: 0 write, 1 delete a key, 2 delete a section, 3 save settings (count, then setting
  // number and value for each), 4 create a library (name, count, entries), 5 replace one (key,
  // name, count, entries), 6 delete one (key).
  save(dir / "settings/write.ini", settingsSeed(settings, {"", "Setup", "NextFile", " 3 ", "\3", "\1", "", " 12",
                                                           "\x14", "L0", "\6", "L0", "\4", "New", "\2", "/a", "/b"}));
  save(dir / "settings/libraries.ini", settingsSeed(settings, {"\5", "L0", "Renamed", "\1", "/c", "\6", "L1", "\1",
                                                               "MainSetup", "Pictures", "\2", "Effects"}));
  // Every line ends in CR LF, since requireTextKept skips a text whose first line does so but a
  // later one does not. The value " 7:12" must read back trimmed, as "7:12".
  save(dir / "settings/crlf.ini", settingsSeed("[Setup]\r\nPictures=9\r\n[CD Audio]\r\nCDIdent=Empty\r\n",
                                               {"", "CD Audio", "LastPosition", " 7:12", "\1", "Setup", "Pictures"}));
  // These steps offer values with line breaks and a library key that names a settings section.
  // Whenever a writer refuses a step, the harness requires the file to be unchanged.
  save(dir / "settings/refused.ini",
       settingsSeed("[Setup]\nPictures=1\n",
                    {"", "Setup", "Pictures", "two\nlines", "\4", "Name", "\1", "a\rb", "\5", "Setup", "x", ""}));

  save(dir / "help/topics.hlp",
       "<html><head><style>h1 { color: #1f3f6f; }</style></head><body>\n<!-- <section id=\"x\"> -->\n"
       "<section id=\"contents\"><h1>Help</h1><a href=\"#16\">Effects</a></section>\n"
       "<SECTION class=\"t\" id='16'><p>Effects</p></SECTION>\n<sections id=\"no\"></sections>\n"
       "<section id=\"open\"><p>no end\n</body></html>\n"sv);
  // The literal is split before 16 because "\016" would be read as one octal escape instead of a
  // NUL and two digits.
  save(dir / "help/fields.hlp",
       "p { margin: 0 }\0contents\0<h1>Help</h1>\0"
       "16\0<p>Effects</p>"sv);
  // Without overwrite_existing, a second run into the same folder would throw here.
  std::filesystem::copy_file(LUMAVIST_HELP_FILE, dir / "help/lumavist.hlp",
                             std::filesystem::copy_options::overwrite_existing);

  GifSpec plain;
  // The packed byte 0x82 announces a global table of 2^(2+1) = 8 colours, which the minimum code
  // size of 3 and the pixel indexes must match; 8x6 needs 48 pixels.
  plain.width = 8, plain.height = 6, plain.screenPacked = 0x82, plain.minimumSize = 3;
  plain.pixels = pixels(48, 8);
  save(dir / "gif/plain.gif", BuildGif(plain));
  GifSpec interlaced = plain;
  // Bit 0x40 marks the rows as interlaced. With 10 rows each of the four passes has some: 0 and 8,
  // then 4, then 2 and 6, then the odd ones.
  interlaced.imagePacked = 0x40;
  interlaced.height = 10, interlaced.pixels = pixels(80, 8);
  save(dir / "gif/interlaced.gif", BuildGif(interlaced));
  GifSpec local = plain;
  // The table moves to the image: 0x81 gives 2^(1+1) = 4 local colours, so the code size and the
  // indexes shrink with it.
  local.screenPacked = 0, local.imagePacked = 0x81, local.minimumSize = 2, local.pixels = pixels(48, 4);
  // A graphic control extension that makes index 2 transparent, then a comment extension holding
  // "hi"; a zero byte ends each.
  local.beforeImage = {0x21, 0xF9, 4, 1, 0, 0, 2, 0, 0x21, 0xFE, 2, 'h', 'i', 0};
  save(dir / "gif/local-table.gif", BuildGif(local));
  GifSpec wide = plain;
  wide.width = 64, wide.height = 64, wide.screenPacked = 0x87, wide.minimumSize = 8;
  wide.pixels = pixels(64 * 64, 256);
  save(dir / "gif/wide-codes.gif", BuildGif(wide));

  // The casts wrap, so in the 33-pixel-wide picture red starts again from 0 at x = 16.
  const auto gradient = [](int x, int y) { return Rgb{uint8_t(x * 16), uint8_t(y * 16), uint8_t((x + y) * 8)}; };
  save(dir / "jpeg/colour.jpg", CompressJpeg(16, 16, false, gradient));
  // Neither side is a multiple of 8, so the last blocks across and down are only partly covered by
  // the picture.
  save(dir / "jpeg/odd-size.jpg", CompressJpeg(33, 17, false, gradient, 50));
  save(dir / "jpeg/grey.jpg", CompressJpeg(16, 8, true, gradient));
  save(dir / "jpeg/turned.jpg", WithExifOrientation(CompressJpeg(12, 8, false, gradient), 6, true));

  // Alpha is 0 along the top row and left column and reaches 8 * 6 * 4 = 192 at 9x7; at 16x8 it
  // wraps.
  const auto translucent = [](int x, int y) {
    return Rgba{uint8_t(x * 16), uint8_t(y * 16), uint8_t((x + y) * 8), uint8_t(x * y * 4)};
  };
  save(dir / "png/rgb.png", EncodePng(9, 7, PngKind::Rgb8, translucent));
  save(dir / "png/rgba.png", EncodePng(9, 7, PngKind::Rgba8, translucent));
  save(dir / "png/grey16.png", EncodePng(9, 7, PngKind::Grey16, translucent));
  save(dir / "png/palette.png", EncodePng(9, 7, PngKind::PaletteWithTransparency, translucent));
  save(dir / "png/interlaced.png", EncodePng(9, 7, PngKind::InterlacedRgb8, translucent));
  save(dir / "webp/lossy.webp", EncodeWebp(9, 7, false, false, translucent));
  save(dir / "webp/lossless.webp", EncodeWebp(9, 7, true, true, translucent));
  save(dir / "heif/photo.heic", EncodeHeif(16, 8, HeifCodec::Hevc, false, translucent, 6));
  save(dir / "heif/alpha.heic", EncodeHeif(16, 8, HeifCodec::Hevc, true, translucent));
  save(dir / "heif/photo.avif", EncodeHeif(16, 8, HeifCodec::Av1, false, translucent, 3));

  const auto tiff = [&](const char* name, const TiffSpec& spec) {
    save(dir / "tiff" / name, EncodeTiff(9, 7, spec, translucent));
  };
  // Seven rows at two to a strip make four strips, the last with a single row.
  tiff("rgb-lzw.tif", {.compression = TiffCompression::Lzw, .rowsPerStrip = 2});
  tiff("rgba16-deflate.tif",
       {.samples = TiffSamples::Rgba, .bitsPerSample = 16, .compression = TiffCompression::Deflate});
  tiff("grey-packbits-turned.tif",
       {.samples = TiffSamples::Grey, .compression = TiffCompression::PackBits, .orientation = 6});
  tiff("jpeg.tif", {.compression = TiffCompression::Jpeg});
  tiff("tiled-planes.tif", {.compression = TiffCompression::Lzw, .tiled = true, .planes = true});
  // Red wraps every 4 columns, so the 63 pixels share 4 * 7 = 28 opaque colours, few enough for a
  // palette.
  const auto quantized = [&](int x, int y) { return Rgba{uint8_t(x * 64), uint8_t(y * 32), 90, 255}; };
  save(dir / "tiff/palette.tif", EncodeTiff(9, 7, {.samples = TiffSamples::Palette}, quantized));
  const auto jxl = [&](const char* name, const JxlSpec& spec) {
    save(dir / "jxl" / name, EncodeJxl(9, 7, spec, translucent));
  };
  jxl("lossless.jxl", {});
  jxl("lossy-alpha.jxl", {.lossless = false, .alpha = true});
  // Orientation 6 is a quarter turn, so the 9x7 samples are shown as 7x9.
  jxl("grey16-turned.jxl", {.grey = true, .bitsPerSample = 16, .orientation = 6});
  jxl("animation.jxl", {.secondFrame = quantized});
  return 0;
}
