#include <QImage>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DesktopTest.h"
#include "ProgramOnDesktop.h"

namespace {

// The built program started as a session manager, a theme or a user starts it; the caption of
// the window it opens tells its run mode.
class CommandTailTest : public DesktopTest {
 protected:
  std::string firstWindowTitle(const QStringList& arguments) {
    ProgramOnDesktop program(desktop());
    std::ofstream(program.inHome("plain.qss")) << "";
    std::filesystem::create_directory(program.inHome("holiday"));
    if (!program.start(arguments)) return "(not started)";
    const std::optional<XDesktop::ManagedWindow> window = program.firstWindow();
    return window ? window->title : "(no window)";
  }
};

TEST_F(CommandTailTest, ThePlatformsOptionsAndASessionRestoreOpenTheMainDialog) {
  const struct {
    QStringList arguments;
    const char* title;
  } cases[] = {
      {{"-session", "x"}, "Lumavist"},
      {{"-style", "fusion"}, "Lumavist"},
      {{"-stylesheet", "plain.qss"}, "Lumavist"},
      {{"/s", "-session", "x"}, "Lumavist"},  // restored as it was saved: the application all the same
      {{"-style", "fusion", "/s"}, "ScreenSaver.Lumavist"},
      {{"-s"}, "ScreenSaver.Lumavist"},
      {{"-c"}, "Lumavist Setup"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstWindowTitle(c.arguments), c.title) << c.arguments.join(' ').toStdString();
}

TEST_F(CommandTailTest, PathsOpenOneSlideWindowOnThemAndTheModesKeepTheirTails) {
  const QString holiday = "holiday";  // in the program's working folder
  const struct {
    QStringList arguments;
    const char* title;
  } cases[] = {
      {{holiday}, "holiday"},
      {{"--", holiday}, "holiday"},
      {{"-r", holiday, holiday}, "holiday and 1 more"},
      {{"-style", "fusion", holiday}, "holiday"},
      {{"/S"}, "Lumavist"},
      {{"-s", holiday}, "ScreenSaver.Lumavist"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstWindowTitle(c.arguments), c.title) << c.arguments.join(' ').toStdString();
}

// The viewer's one window is the program: closing it by key ends the program, normally.
TEST_F(CommandTailTest, TheViewersCloseAndQuitKeysEndTheProgram) {
  const struct {
    const char* name;
    const char* key;
    bool control;
  } keys[] = {{"q", "q", false}, {"Ctrl+W", "w", true}, {"Ctrl+Q", "q", true}};
  for (const auto& k : keys) {
    ProgramOnDesktop program(desktop());
    std::filesystem::create_directory(program.inHome("pictures"));
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(program.inHome("pictures/red.bmp")), "BMP"));
    ASSERT_TRUE(program.start({"pictures"})) << k.name;
    const std::optional<XDesktop::ManagedWindow> window = program.firstWindow();
    ASSERT_TRUE(window) << k.name;
    EXPECT_EQ(window->title, "pictures") << k.name;
    ASSERT_TRUE(desktop().typeKey(window->id, k.key, k.control)) << k.name;
    EXPECT_TRUE(program.waitForEnd()) << k.name << " left the program running";
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << k.name;
    EXPECT_EQ(program.process().exitCode(), 0) << k.name;
  }
}

}  // namespace
