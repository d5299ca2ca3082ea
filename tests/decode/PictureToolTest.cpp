#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "support/PictureTool.h"

namespace {

Bytes blockBytes(const PackedDib& dib) {
  const auto lock = dib.lock();
  return lock ? Bytes(lock.data(), lock.data() + lock.size()) : Bytes{};
}

}  // namespace

using PictureTool = DecodeTest;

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
  PackedDib expected = LoadGifFile(gif);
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
    const PackedDib written = ReadBitmapFile(out);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(blockBytes(written).data()).biBitCount, palette ? 8 : 24);
  }
}
