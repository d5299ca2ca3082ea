#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "ProgramOnDesktop.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

std::string wholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The built program showing a folder of pictures from its command line, seen on the screen.
class CommandLineShowTest : public DesktopTest {
 protected:
  // IMG_1 red, IMG_2 green, IMG_10 blue, of the screen's shape, so that enlarged to fit each
  // covers a full screen exactly; the main dialog's settings: enlarged, no effects, a long
  // interval, in a window or full screen.
  void preparePictures(ProgramOnDesktop& program, bool dialogsFullScreen) {
    std::filesystem::create_directory(program.inHome("photos"));
    const struct {
      const char* name;
      uint32_t rgb;
    } pictures[] = {{"IMG_1.png", kRed}, {"IMG_2.png", kGreen}, {"IMG_10.png", kBlue}};
    for (const auto& picture : pictures) {
      QImage image(desktop().width() / 8, desktop().height() / 8, QImage::Format_RGB32);
      image.fill(QColor::fromRgb(picture.rgb));
      ASSERT_TRUE(image.save(QString::fromStdString(program.inHome(std::string("photos/") + picture.name)), "PNG"));
    }
    std::ofstream(program.inHome("lumavist.ini"))
        << "[MainSetup]\nAutoSize=1\nDisplayInterval=600\nUpdateMode=1\nDisplayMode=" << (dialogsFullScreen ? "0" : "1")
        << "\n[Effects]\nSelectedEffects= \n";
  }

  // The colour that covers the whole screen, with the program's one window full screen over
  // it; 0 while there is none.
  uint32_t fullScreenColour(const ProgramOnDesktop& program) {
    const auto windows = program.windows();
    if (windows.size() != 1 || !windows.front().fullScreen) return 0;
    const XDesktop::Rect client = windows.front().client;
    if (client.x != 0 || client.y != 0 || client.width != desktop().width() || client.height != desktop().height())
      return 0;
    const QImage screen = desktop().grab();
    const uint32_t colour = screen.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if ((screen.pixel(x, y) & 0xFFFFFF) != colour) return 0;
    return colour;
  }
};

TEST_F(CommandLineShowTest, FullScreenCoversTheScreenWithEachPictureInTheOrderAsked) {
  const struct {
    QStringList arguments;
    bool dialogsFullScreen;
    std::vector<uint32_t> colours;  // the pictures seen in turn
    const char* screenshot;
  } cases[] = {
      {{"-F", "photos"}, false, {kRed}, "fullscreen-option"},
      {{"photos"}, true, {kRed}, "fullscreen-dialog"},
      // Only the option's interval can bring the next picture before the wait gives up.
      {{"-F", "-D", "1", "photos"}, false, {kRed, kGreen}, "fullscreen-delay"},
      {{"-F", "--slideshow-delay=1", "photos/IMG_2.png"}, false, {kGreen, kBlue, kRed}, "fullscreen-one-file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    ProgramOnDesktop program(desktop());
    preparePictures(program, c.dialogsFullScreen);
    const std::string settings = wholeFile(program.inHome("lumavist.ini"));
    ASSERT_TRUE(program.start(c.arguments));
    for (std::size_t turn = 0; turn < c.colours.size(); ++turn) {
      // Until the picture comes, the one before it may stand on the screen, and no other.
      const uint32_t colour = c.colours[turn], before = turn > 0 ? c.colours[turn - 1] : 0;
      uint32_t wrong = 0;
      EXPECT_TRUE(program.waitUntil([&] {
        const uint32_t shown = fullScreenColour(program);
        if (shown != 0 && shown != colour && shown != before) wrong = shown;
        return shown == colour || wrong != 0;
      })) << std::hex
          << "0x" << colour << " never covered the screen";
      EXPECT_EQ(wrong, 0u) << std::hex << "0x" << wrong << " came in the place of 0x" << colour;
    }
    desktop().screenshot(std::string(LUMAVIST_BINARY_DIR) + "/wm-" + std::to_string(desktop().width()) + "x" +
                         std::to_string(desktop().height()) + "-" + c.screenshot + ".png");
    program.stop();
    EXPECT_EQ(wholeFile(program.inHome("lumavist.ini")), settings) << "a show from the command line stores nothing";
  }
}

// A JPEG larger than the screen, decoded reduced for it while the program starts: the picture
// that reaches the screen is the whole one, enlarged to fit, covering it exactly.
TEST_F(CommandLineShowTest, AFullScreenJpegLargerThanTheScreenCoversItWhole) {
  ProgramOnDesktop program(desktop());
  preparePictures(program, false);
  std::filesystem::create_directory(program.inHome("large"));
  QImage image(desktop().width() * 5 / 2, desktop().height() * 5 / 2, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kBlue));
  ASSERT_TRUE(image.save(QString::fromStdString(program.inHome("large/IMG_1.jpg")), "JPG", 95));
  ASSERT_TRUE(program.start({"-F", "large"}));
  uint32_t shown = 0;
  EXPECT_TRUE(program.waitUntil([&] {
    shown = fullScreenColour(program);
    return shown != 0;
  })) << "no picture covered the screen";
  EXPECT_LE(shown >> 16, 8u) << std::hex << "0x" << shown;
  EXPECT_LE((shown >> 8) & 0xFF, 8u) << std::hex << "0x" << shown;
  EXPECT_GE(shown & 0xFF, 0xF0u) << std::hex << "0x" << shown;
  program.stop();
}

}  // namespace
