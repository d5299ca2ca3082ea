/*
 * Checks that XScreenSaver's daemon can run the built program as its saver and end it again. SetUp
 * skips the test when a needed program is missing, then fills a temporary home with a saver
 * library, a copy of the binary and the settings that registration writes. The test finds the
 * number of its entry in those settings, starts the daemon on the private X server, selects the
 * entry and polls until a process and its picture appear. Both the daemon and its commands go
 * through startAsUser, so they share one home and one display.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "XSession.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/InstallRecord.h"
#include "platform/system/ScreenSaverRegistry.h"
#include "platform/system/XResourceFile.h"
#include "platform/system/XScreenSaverFile.h"
#include "support/HalvesPicture.h"
#include "support/OrdinaryUser.h"
#include "support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kRed = kHalvesTop, kBlue = kHalvesBottom;

// A file that cannot be opened gives an empty string. Binary mode and the stream iterators keep
// NUL bytes, which runningSaver needs to split a process's environment.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// XScreenSaver's daemon, as a user runs it, with a ~/.xscreensaver that the program's installation
// has written, running the built program as its saver on a private X server.
class XScreenSaverDaemonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"xscreensaver", "xscreensaver-command"})
      if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is not installed";
    // An empty session without a failure text means that Xvfb is not installed, which skips the
    // test; one with a text is a real failure and goes to the assertion below.
    if (!x && x.failure().empty()) GTEST_SKIP() << "no Xvfb";
    ASSERT_TRUE(x) << x.failure();
    ASSERT_TRUE(WriteHalvesSaverLibrary(home.path(), false));
    // A copy in the user's home: the build tree may lie where the user cannot reach it.
    std::filesystem::create_directory(program.parent_path());
    std::filesystem::copy_file(LUMAVIST_BINARY_DIR "/lumavist", program);
    {
      // HOME points at the test's home while the entry is registered, and the braces restore it
      // before the rest of SetUp.
      const ScopedEnv ownHome("HOME", home.path().c_str());
      InstallRecord record;
      ASSERT_FALSE(RegisterScreenSaver(program.string(), record));
    }
    if (user) {
      // This process created the files, so they are handed to the user who will run the daemon.
      // The iterator does not yield the directory it starts from, hence the separate chown of the
      // home itself.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        ASSERT_EQ(::chown(entry.path().c_str(), user->pw_uid, user->pw_gid), 0) << entry.path();
      ASSERT_EQ(::chown(home.path().c_str(), user->pw_uid, user->pw_gid), 0);
    }
  }
  void TearDown() override {
    // GoogleTest calls TearDown after a skipped or failed SetUp too, when no daemon was started.
    if (daemon.state() == QProcess::NotRunning) return;
    command({"-exit"});
    if (!daemon.waitForFinished(10000)) {
      daemon.kill();
      daemon.waitForFinished();
    }
  }

  // Starts a program as the user, with the test's home as theirs.
  void startAsUser(QProcess& process, const QString& program, const QStringList& arguments) {
    const QString homePath = QString::fromStdString(home.path().string());
    const std::map<QString, QString> environment{
        {"HOME", homePath}, {"LUMAVIST_HOME", homePath}, {"XDG_CURRENT_DESKTOP", ""}};
    if (!user) {
      x.start(process, program, arguments, environment);
      return;
    }
    // env sets the variables on the far side of runuser, as in HOME=/path, while DISPLAY comes
    // from XSession::start.
    QStringList asUser{"-u", user->pw_name, "--", "env"};
    for (const auto& [name, value] : environment) asUser << name + "=" + value;
    x.start(process, "runuser", asUser << program << arguments, {});
  }
  bool command(const QStringList& arguments) {
    QProcess process;
    startAsUser(process, "xscreensaver-command", arguments);
    // A command that is still running after 10 seconds counts as failed, and the QProcess
    // destructor kills it.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  // The number xscreensaver-command selects the program's entry by: its place in the programs
  // list, counted from 1.
  int entryNumber() {
    // The file's settings are the daemon's resources without the class: "name:<tab>value".
    std::string resources;
    std::istringstream lines(readAll(home.path() / ".xscreensaver"));
    // A line such as "programs: ..." becomes "*programs: ...". Blank lines, comments and lines
    // that begin with white space, such as the further lines of a long value, stay as they are.
    for (std::string line; std::getline(lines, line);)
      resources += (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || line[0] == '#' ? "" : "*") +
                   line + "\n";
    const std::optional<std::string> programs = XResourceFile::Parse(resources, "XScreenSaver").value("programs");
    if (!programs) return 0;
    const std::vector<ProgramEntry> entries = ParseProgramList(*programs);
    // The entry at index 0 gives 1, which leaves 0 free to mean that there is no entry.
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == "Lumavist") return int(i) + 1;
    return 0;
  }
  // The built program's process that runs on this test's display, if one is alive (an ended one
  // that its parent has not yet reaped counts as ended).
  std::optional<pid_t> runningSaver() const {
    // The exe links under /proc hold resolved paths, so the program's path must be resolved too
    // before the two can be equal.
    const std::filesystem::path binary = std::filesystem::canonical(program);
    // The daemon names the screen too (":1.0").
    const auto onThisDisplay = [this](const std::string& environment) {
      std::istringstream variables(environment);
      // With the display ":1" this accepts ":1" and ":1.0" but not ":10", because a longer value
      // must go on with a dot.
      for (std::string variable; std::getline(variables, variable, '\0');)
        if (variable == "DISPLAY=" + x.name() || variable.rfind("DISPLAY=" + x.name() + ".", 0) == 0) return true;
      return false;
    };
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      const std::string pid = entry.path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      // A process can end during the walk; its link then gives an error and the entry is passed
      // over.
      if (std::filesystem::read_symlink(entry.path() / "exe", error) != binary || error) continue;
      if (!onThisDisplay(readAll(entry.path() / "environ"))) continue;
      const std::string stat = readAll(entry.path() / "stat");
      // The state letter follows the command name, which stands in parentheses and may hold some
      // itself. In "42 (a) b) Z 1" the last ") " is the one before Z.
      const size_t state = stat.rfind(") ");
      if (state != std::string::npos && stat.size() > state + 2 && stat[state + 2] == 'Z') continue;
      return pid_t(std::stoi(pid));
    }
    return std::nullopt;
  }
  // The two points are the middles of the upper and lower halves of the 640 x 480 screen.
  bool showsHalves() const { return x.pixel(x.root(), 320, 120) == kRed && x.pixel(x.root(), 320, 360) == kBlue; }

  // The order of these members matters: program is built from home, and destruction runs
  // backwards, so the daemon's QProcess goes before the X server and the home goes last.
  TempHome home;
  const std::filesystem::path program = home.path() / "bin" / "lumavist";
  XSession x{640, 480};
  // When this is empty, the programs start directly under the test's own account.
  const std::optional<passwd> user = OrdinaryUser();
  QProcess daemon;
};

TEST_F(XScreenSaverDaemonTest, TheSelectedEntryShowsOurPicturesAndEndsWhenTheDaemonDeactivates) {
  QProcess runnable;
  // Asked first, so that a binary the user cannot execute is reported as such and not as a picture
  // that did not appear 20 seconds later.
  startAsUser(runnable, "test", {"-x", QString::fromStdString(program.string())});
  ASSERT_TRUE(runnable.waitForFinished(10000) && runnable.exitCode() == 0) << "the user cannot run the built program";
  const int number = entryNumber();
  ASSERT_GT(number, 0) << "no Lumavist entry in the programs list:\n" << readAll(home.path() / ".xscreensaver");
  startAsUser(daemon, "xscreensaver", {"-no-splash"});
  ASSERT_EQ(daemon.state(), QProcess::Running);
  // The command fails until the daemon is ready to answer, so it is repeated.
  ASSERT_TRUE(waitUntil([&] { return command({"-time"}); }, 20s)) << "the daemon did not answer";

  ASSERT_TRUE(command({"-select", QString::number(number)}));
  ASSERT_TRUE(waitUntil([&] { return runningSaver() && showsHalves(); }, 20s))
      << "the daemon's window does not show the picture";

  ASSERT_TRUE(command({"-deactivate"}));
  EXPECT_TRUE(waitUntil([&] { return !runningSaver(); }, 10s)) << "the saver goes on after the daemon deactivated";
  // Deactivating must end the saver but leave the daemon itself waiting for the next time.
  EXPECT_EQ(daemon.state(), QProcess::Running);
}

}  // namespace
