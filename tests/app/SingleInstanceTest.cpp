#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The real program, started as a user would, in a settings directory of the test's own.
class SecondInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }
  void TearDown() override {
    for (QProcess* process : {&first, &second, &third}) {
      process->kill();
      process->waitForFinished();
    }
  }

  void start(QProcess& process, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMAVIST_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LUMAVIST_TESTING", "1");
    process.setProcessEnvironment(environment);
    process.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
    ASSERT_TRUE(process.waitForStarted());
  }

  // True once some process holds the instance lock. Read from the kernel's lock table, since
  // trying the lock ourselves could make the program under test see a second instance.
  bool lockIsHeld() const {
    struct stat file {};
    if (::stat((home.path() + "/lumavist.instance.lock").toLocal8Bit().constData(), &file) != 0) return false;
    std::ifstream locks("/proc/locks");
    const std::string inode = ":" + std::to_string(file.st_ino);
    for (std::string line; std::getline(locks, line);) {
      // "1: FLOCK  ADVISORY  WRITE 4321 08:01:123456 0 EOF"
      std::istringstream stream(line);
      std::vector<std::string> fields{std::istream_iterator<std::string>(stream), {}};
      if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5].ends_with(inode)) return true;
    }
    return false;
  }

  // Waits for `process` to take the lock; false if it ends first.
  bool waitForLock(QProcess& process) {
    while (!lockIsHeld()) {
      if (process.state() != QProcess::Running) return false;
      QThread::msleep(20);
    }
    return true;
  }

  QTemporaryDir home;
  QProcess first, second, third;
};

TEST_F(SecondInstanceTest, ASecondStartIsRefusedWithABoxAndStatusZero) {
  start(first);
  ASSERT_TRUE(waitForLock(first));
  start(second, {"/s"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains("Lumavist: Lumavist is already running"));
  EXPECT_EQ(first.state(), QProcess::Running) << "the first instance was disturbed";
}

TEST_F(SecondInstanceTest, AKilledInstanceDoesNotBlockTheNextStart) {
  start(first);
  ASSERT_TRUE(waitForLock(first));
  first.kill();
  ASSERT_TRUE(first.waitForFinished());
  start(third);
  EXPECT_TRUE(waitForLock(third));
  EXPECT_FALSE(third.readAllStandardError().contains("already running"));
}

TEST_F(SecondInstanceTest, AskedToEndTheProgramClosesItsMainWindowAndEndsWell) {
  for (const QStringList& mode : {QStringList{}, QStringList{"/s"}, QStringList{"/c"}}) {
    start(first, mode);
    ASSERT_TRUE(waitForLock(first));
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << mode.join(" ").toStdString();
    EXPECT_EQ(first.exitCode(), 0);
  }
}

}  // namespace
