#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DesktopTest.h"

namespace {

// The built program started as a session manager, a theme or a user starts it; the caption of
// the window it opens tells its run mode.
class CommandTailTest : public DesktopTest {
 protected:
  void TearDown() override {
    program.kill();
    program.waitForFinished();
  }

  // Starts the program and waits (at most 20 s) for its first window with a title; none when it
  // did not start or opened no window.
  std::optional<XDesktop::ManagedWindow> firstWindow(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", QString::fromStdString(desktop().display()));
    environment.insert("LUMAVIST_TESTING", "1");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
    if (!program.waitForStarted()) return std::nullopt;
    for (int wait = 0; wait < 1000 && program.state() == QProcess::Running; ++wait) {
      const auto windows = desktop().windows(pid_t(program.processId()));
      if (!windows.empty() && !windows.front().title.empty()) return windows.front();
      QThread::msleep(20);
    }
    return std::nullopt;
  }

  std::string firstWindowTitle(const QStringList& arguments) {
    const std::optional<XDesktop::ManagedWindow> window = firstWindow(arguments);
    program.terminate();
    program.waitForFinished();
    return window ? window->title : "(no window)";
  }

  QTemporaryDir home;
  QProcess program;
};

TEST_F(CommandTailTest, ThePlatformsOptionsAndASessionRestoreOpenTheMainDialog) {
  std::ofstream(home.filePath("plain.qss").toStdString()) << "";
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
  const QString holiday = home.filePath("holiday");
  std::filesystem::create_directory(holiday.toStdString());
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
  const QString pictures = home.filePath("pictures");
  std::filesystem::create_directory(pictures.toStdString());
  QImage red(64, 48, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(pictures + "/red.bmp", "BMP"));
  const struct {
    const char* name;
    const char* key;
    bool control;
  } keys[] = {{"q", "q", false}, {"Ctrl+W", "w", true}, {"Ctrl+Q", "q", true}};
  for (const auto& k : keys) {
    const std::optional<XDesktop::ManagedWindow> window = firstWindow({pictures});
    ASSERT_TRUE(window) << k.name;
    EXPECT_EQ(window->title, "pictures") << k.name;
    ASSERT_TRUE(desktop().typeKey(window->id, k.key, k.control)) << k.name;
    EXPECT_TRUE(program.waitForFinished(20000)) << k.name << " left the program running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << k.name;
    EXPECT_EQ(program.exitCode(), 0) << k.name;
    program.kill();
    program.waitForFinished();
  }
}

}  // namespace
