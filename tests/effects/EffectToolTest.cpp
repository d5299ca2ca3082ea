/*
 * Drives the picture tool through its command line and judges it by exit code, printed counts and
 * the bitmaps it writes. The fixture gives each test its own temporary directory with a small
 * input picture and a 40 x 30 rendering of it, which serves as the reference for what an effect
 * should end on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "support/PictureTool.h"

namespace {

// A file that cannot be opened reads as empty.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EffectTool : public testing::Test {
 protected:
  void SetUp() override {
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgb(30 * x, 40 * y, 200));
    ASSERT_TRUE(image.save(path("in.bmp"), "BMP"));
    ASSERT_EQ(RunPictureTool({"render", path("in.bmp"), path("rendered.bmp"), "40x30"}).exitCode, 0);
  }
  QString path(const char* name) const { return dir.filePath(name); }

  QTemporaryDir dir;
};

// Run from outside, every effect ends on exactly what the renderer draws, and says how it got there.
TEST_F(EffectTool, EveryEffectEndsOnTheRenderedPicture) {
  for (int effect = 0; effect < 37; ++effect) {
    const ToolRun run = RunPictureTool(
        {"effect", QString::number(effect), path("in.bmp"), "40x30", "--speed", "250", "--out", path("end.bmp")});
    ASSERT_EQ(run.exitCode, 0) << "effect " << effect;
    EXPECT_TRUE(run.output.starts_with(effect == 0 ? "steps=0 copies=1" : "steps=")) << run.output;
    EXPECT_EQ(contents(path("end.bmp")), contents(path("rendered.bmp"))) << "effect " << effect;
  }
}

TEST_F(EffectTool, FramesShowTheSurfaceMagentaWhereTheEffectHasNotBeenYet) {
  const ToolRun run = RunPictureTool({"effect", "1", path("in.bmp"), "40x30", "--frames", path("frames"), "--every",
                                      "1600", "--out", path("end.bmp")});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.output.starts_with("steps=16")) << run.output;
  const QStringList frames = QDir(path("frames")).entryList({"*.bmp"}, QDir::Files, QDir::Name);
  // Ten frames at one per 1600 steps mean about 16000 steps. Step 8000 is thus halfway, with the
  // wipe near column 20: column 5 is drawn and column 35 is not.
  ASSERT_EQ(frames.size(), 10);
  const QImage half(QDir(path("frames")).filePath("step-008000.bmp"));
  // The mask drops the alpha byte, leaving only the colour to compare.
  EXPECT_EQ(half.pixel(5, 10) & 0xFFFFFF, QImage(path("rendered.bmp")).pixel(5, 10) & 0xFFFFFF);
  EXPECT_EQ(half.pixel(35, 10) & 0xFFFFFF, 0xFF00FFu);

  // Number 37 is past the last effect, so nothing is copied, yet the end picture is still written,
  // all magenta.
  EXPECT_EQ(RunPictureTool({"effect", "37", path("in.bmp"), "40x30", "--out", path("none.bmp")}).output,
            "steps=0 copies=0\n");
  EXPECT_EQ(QImage(path("none.bmp")).pixel(20, 15) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(RunPictureTool({"effect", "1", path("in.bmp"), "40by30"}).exitCode, 1);
}

}  // namespace
