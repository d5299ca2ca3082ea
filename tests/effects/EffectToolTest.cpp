#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

struct ToolRun {
  int status;
  QString output;
};

ToolRun runTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(LUMAVIST_BINARY_DIR "/lumavist-picture", arguments);
  EXPECT_TRUE(tool.waitForFinished());
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()).trimmed()};
}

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
    ASSERT_EQ(runTool({"render", path("in.bmp"), path("rendered.bmp"), "40x30"}).status, 0);
  }
  QString path(const char* name) const { return dir.filePath(name); }

  QTemporaryDir dir;
};

// Run from outside, every effect ends on exactly what the renderer draws, and says how it got there.
TEST_F(EffectTool, EveryEffectEndsOnTheRenderedPicture) {
  for (int effect = 0; effect < 37; ++effect) {
    const ToolRun run = runTool(
        {"effect", QString::number(effect), path("in.bmp"), "40x30", "--speed", "250", "--out", path("end.bmp")});
    ASSERT_EQ(run.status, 0) << "effect " << effect;
    EXPECT_TRUE(run.output.startsWith(effect == 0 ? "steps=0 copies=1" : "steps=")) << run.output.toStdString();
    EXPECT_EQ(contents(path("end.bmp")), contents(path("rendered.bmp"))) << "effect " << effect;
  }
}

TEST_F(EffectTool, FramesShowTheSurfaceMagentaWhereTheEffectHasNotBeenYet) {
  const ToolRun run = runTool({"effect", "1", path("in.bmp"), "40x30", "--frames", path("frames"), "--every", "1600",
                               "--out", path("end.bmp")});
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.output.startsWith("steps=16")) << run.output.toStdString();
  const QStringList frames = QDir(path("frames")).entryList({"*.bmp"}, QDir::Files, QDir::Name);
  ASSERT_EQ(frames.size(), 10);
  const QImage half(QDir(path("frames")).filePath("step-008000.bmp"));
  EXPECT_EQ(half.pixel(5, 10) & 0xFFFFFF, QImage(path("rendered.bmp")).pixel(5, 10) & 0xFFFFFF);
  EXPECT_EQ(half.pixel(35, 10) & 0xFFFFFF, 0xFF00FFu);

  EXPECT_EQ(runTool({"effect", "37", path("in.bmp"), "40x30", "--out", path("none.bmp")}).output, "steps=0 copies=0");
  EXPECT_EQ(QImage(path("none.bmp")).pixel(20, 15) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(runTool({"effect", "1", path("in.bmp"), "40by30"}).status, 1);
}

}  // namespace
