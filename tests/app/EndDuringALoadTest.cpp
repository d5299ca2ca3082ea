/*
 * Starts the real program on a folder with one huge picture and sends it a signal once its file
 * table shows the picture open. It must then exit normally with code 0, leaving the settings file
 * byte for byte as it was and no temporary file beside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string wholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// True while the process has the file open.
bool holdsOpen(qint64 pid, const std::string& path) {
  std::error_code error;
  // A process that has gone makes the directory unreadable, which ends the loop and gives false.
  for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
       it.increment(error)) {
    // Kept apart from the loop's error, so a descriptor closed between listing and reading does
    // not end the search.
    std::error_code unreadable;
    // The link holds the resolved absolute path and is compared as text, so a path through a
    // symbolic link would not match.
    if (std::filesystem::read_symlink(it->path(), unreadable) == path) return true;
  }
  return false;
}

// The real program showing a folder whose one picture takes long to decode (a grey PNG of 8000 ×
// 8000), asked to end by a signal while it reads the picture.
TEST(EndDuringALoad, ASignalWhileAPictureLoadsEndsTheProgramAsTheUserWouldAndTheSettingsStayAsTheyWere) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkdir("photos"));
  const std::string picture = home.filePath("photos/big.png").toStdString();
  {
    // The block frees the 64 million bytes of pixels before the program starts.
    QImage image(8000, 8000, QImage::Format_Grayscale8);
    image.fill(96);
    ASSERT_TRUE(image.save(QString::fromStdString(picture), "PNG", 90));
  }
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::string settingsFile = home.filePath("lumavist.ini").toStdString();
    // Written afresh for each signal; the temporary stream closes at the end of the statement, so
    // the next read sees it all.
    std::ofstream(settingsFile) << "[MainSetup]\nAutoSize=1\nDisplayInterval=600\nDisplayMode=1\n"
                                   "[Effects]\nSelectedEffects= \n[Libraries]\nL0=Kept\n[L0]\nFile0=/kept.jpg\n";
    const std::string settings = wholeFile(settingsFile);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LUMAVIST_TESTING", "1");
    program.setProcessEnvironment(environment);
    program.start(LUMAVIST_BINARY_DIR "/lumavist", {home.filePath("photos")});
    ASSERT_TRUE(program.waitForStarted());
    while (program.state() == QProcess::Running && !holdsOpen(program.processId(), picture)) QThread::msleep(1);
    ASSERT_EQ(program.state(), QProcess::Running) << "ended before the picture was read";
    ::kill(pid_t(program.processId()), signal);
    ASSERT_TRUE(program.waitForFinished(60000));
    // A process killed by the signal itself would report CrashExit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(wholeFile(settingsFile), settings);
    EXPECT_EQ(QDir(home.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
  }
}

}  // namespace
