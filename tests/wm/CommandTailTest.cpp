#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <fstream>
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

  std::string firstWindowTitle(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", QString::fromStdString(desktop().display()));
    environment.insert("LUMAVIST_TESTING", "1");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
    if (!program.waitForStarted()) return "(not started)";
    for (int wait = 0; wait < 1000 && program.state() == QProcess::Running; ++wait) {
      const auto windows = desktop().windows(pid_t(program.processId()));
      if (!windows.empty() && !windows.front().title.empty()) {
        const std::string title = windows.front().title;
        program.terminate();
        program.waitForFinished();
        return title;
      }
      QThread::msleep(20);
    }
    return "(no window)";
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

}  // namespace
