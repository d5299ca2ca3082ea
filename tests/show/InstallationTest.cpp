#include <QProcess>
#include <QString>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/ModuleFile.h"
#include "platform/system/XScreenSaverFile.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog5.h"

namespace {

// The head of a daemon's settings file as a user keeps it, with the programs list in the middle,
// its last entry ending the value.
constexpr const char* kDaemonSettings =
    "# XScreenSaver Preferences File\n"
    "# Written by xscreensaver-settings 6.06 for ann on Thu Dec 31 09:00:00 2026.\n"
    "\n"
    "timeout:\t\t0:10:00\n"
    "cycle:\t\t0:10:00\n"
    "lock:\t\tFalse\n"
    "mode:\t\trandom\n"
    "selected:\t211\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "  GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "-\t\t\t\txanalogtv --root\t\t\t    \\n\\\n"
    "\t\t\t\tzoom --root\t\t\t\t    \\n\n"
    "\n"
    "pointerHysteresis:\t10\n";

// The daemon's defaults, where a user of XScreenSaver has them.
constexpr const char* kDaemonDefaults =
    "*timeout:\t\t0:10:00\n"
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsonar --root\t\t\t    \\n\n";

constexpr const char* kHelp = "the help file";

std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every folder and file under the folder, with each one's mode and each file's bytes (a large
// file's size and hash, to keep a failure's report readable).
std::map<std::string, std::string> treeOf(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string seen = std::to_string(static_cast<unsigned>(entry.symlink_status().permissions()));
    if (entry.is_directory()) {
      seen += " folder";
    } else if (const std::string bytes = contents(entry.path()); bytes.size() < 4096) {
      seen += " " + bytes;
    } else {
      seen += " " + std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
    }
    tree[std::filesystem::relative(entry.path(), root).string()] = seen;
  }
  return tree;
}

// What desktop-file-validate says of the file, when it finds anything wrong.
std::string validatorErrors(const std::filesystem::path& file) {
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start("desktop-file-validate", {QString::fromStdString(file.string())});
  if (!validator.waitForFinished(-1)) return "desktop-file-validate did not run";
  const std::string said = validator.readAll().toStdString();
  return validator.exitCode() == 0 && said.find("error") == std::string::npos ? std::string() : said;
}

class InstallationTest : public ShowFixture {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    // The help file where a system-wide installation keeps it.
    write(system / "lumavist/lumavist.hlp", kHelp);
  }
  std::string buttonText() { return mainDialog().controlById(MainDialogControl::InstallSaver)->GetText(); }
  void press() {
    boxes.clear();
    click(mainDialog(), MainDialogControl::InstallSaver);
  }
  // The entry the daemon's list gets, laid out as its settings dialog lays out entries.
  std::string daemonEntry() { return FormatProgramEntry({true, {}, "Lumavist", "'" + saver.string() + "' /s --root"}); }
  void giveDaemonDefaults() { write(home.path() / "x11/app-defaults/XScreenSaver", kDaemonDefaults); }

  // The real layout of a home: settings in ~/.config, data in ~/.local/share (here share/).
  ScopedEnv realLayout{"LUMAVIST_HOME", nullptr};
  ScopedEnv userHome{"HOME", home.path().c_str()};
  ScopedEnv dataHome{"XDG_DATA_HOME", (home.path() / "share").c_str()};
  const std::filesystem::path system = home.path() / "system";
  ScopedEnv systemDirs{"XDG_DATA_DIRS", system.c_str()};
  // The daemon's defaults are looked for here only; the test gives them when it needs them.
  ScopedEnv daemonDefaults{"XFILESEARCHPATH", (home.path() / "x11/%T/%N").c_str()};
  const std::filesystem::path data = home.path() / "share/lumavist";
  const std::filesystem::path saver = data / "lumavist.scr";
  const std::filesystem::path theme = home.path() / "share/applications/screensavers/lumavist.desktop";
  const std::filesystem::path daemonFile = home.path() / ".xscreensaver";
};

// The saver and its registrations while installed; nothing of them once removed, with the
// button and the boxes saying so each time.
struct HomeCase {
  const char* name;
  bool userOfXScreenSaver;  // the daemon's defaults are there
  bool ownDaemonSettings;   // the user's ~/.xscreensaver is there
  bool applicationsFolder;  // ~/.local/share/applications is there
};

void PrintTo(const HomeCase& row, std::ostream* out) { *out << row.name; }

class InstallationHomeTest : public InstallationTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(InstallationHomeTest, InstallThenRemoveLeavesTheHomeAsItWas) {
  const HomeCase& row = GetParam();
  if (row.userOfXScreenSaver) giveDaemonDefaults();
  if (row.ownDaemonSettings) write(daemonFile, kDaemonSettings);
  if (row.applicationsFolder) std::filesystem::create_directories(home.path() / "share/applications");
  startProgram();
  const std::map<std::string, std::string> before = treeOf(home.path());
  EXPECT_EQ(buttonText(), "Install Screen Saver");

  // The user's own list gets the entry last, its last entry now going on to it.
  std::string registered = kDaemonSettings;
  const std::string lastEntry = "zoom --root\t\t\t\t    \\n";
  std::string entry = daemonEntry();
  entry.erase(entry.size() - 2, 1);
  registered.insert(registered.find(lastEntry) + lastEntry.size(), "\\\n" + entry);
  registered.erase(registered.find(lastEntry) + lastEntry.size() + 2 + entry.size(), 1);

  for (int round = 0; round < 2; ++round) {
    press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Lumavist screen saver has been installed. Exit this program and choose Lumavist in "
              "your desktop's screen saver settings to activate.");
    EXPECT_EQ(boxes[0].caption, "Lumavist");
    EXPECT_EQ(buttonText(), "Remove Screen Saver");
    ASSERT_TRUE(std::filesystem::exists(saver));
    EXPECT_EQ(std::filesystem::file_size(saver), std::filesystem::file_size(GetModuleFileName()));
    EXPECT_NE(std::filesystem::status(saver).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
    EXPECT_EQ(contents(data / "lumavist.hlp"), kHelp);
    const std::string desktopEntry = contents(theme);
    EXPECT_NE(desktopEntry.find("Exec=\"" + saver.string() + "\" /s\n"), std::string::npos) << desktopEntry;
    EXPECT_EQ(validatorErrors(theme), "");
    if (row.ownDaemonSettings) {
      EXPECT_EQ(contents(daemonFile), registered);
    } else if (row.userOfXScreenSaver) {
      // The file the daemon's settings dialog writes for a new user (its own tests pin it), the
      // entry last.
      const std::string written = contents(daemonFile);
      EXPECT_TRUE(written.starts_with("# XScreenSaver Preferences File\n# Written by lumavist for ")) << written;
      EXPECT_NE(written.find("- GL: \t\t\t\tsonar --root\t\t\t\t    \\n\\\n" + daemonEntry() + "\n\npointer"),
                std::string::npos)
          << written;
    } else {
      EXPECT_FALSE(std::filesystem::exists(daemonFile));
    }

    press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Lumavist screen saver has been removed.");
    EXPECT_EQ(boxes[0].caption, "Lumavist");
    EXPECT_EQ(buttonText(), "Install Screen Saver");
    EXPECT_EQ(treeOf(home.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, InstallationHomeTest,
                         ::testing::Values(HomeCase{"FreshUserOfXScreenSaver", true, false, false},
                                           HomeCase{"OwnDaemonSettingsAndFolders", true, true, true},
                                           HomeCase{"NoXScreenSaver", false, false, false}),
                         [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

TEST_F(InstallationTest, AFailedInstallNamesTheFileAndLeavesNothingBehind) {
  giveDaemonDefaults();
  const struct {
    const char* name;
    std::filesystem::path obstacle;  // a file, or with `folder` a folder holding one
    bool folder;
    std::filesystem::path unwritable;
  } cases[] = {
      {"a file where the data folder must be", home.path() / "share", false, saver},
      {"a folder where the help file goes", data / "lumavist.hlp", true, data / "lumavist.hlp"},
      {"a file where the desktop's folder must be", home.path() / "share/applications", false, theme},
      {"a read-only daemon settings file", daemonFile, false, daemonFile},
      {"a folder where the record goes", data / "install.log", true, data / "install.log"},
  };
  startProgram();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    write(row.folder ? row.obstacle / "inside" : row.obstacle, kDaemonSettings);
    if (row.obstacle == daemonFile) std::filesystem::permissions(daemonFile, std::filesystem::perms::owner_read);
    const std::map<std::string, std::string> before = treeOf(home.path());

    press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Cannot write file " + row.unwritable.string() + ". \n\n The screen saver was not installed.");
    EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
    EXPECT_EQ(buttonText(), "Install Screen Saver");
    EXPECT_EQ(treeOf(home.path()), before);

    std::filesystem::permissions(row.obstacle, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(row.obstacle);
    std::filesystem::remove_all(data);
  }
}

TEST_F(InstallationTest, AFailedRemoveKeepsTheButtonAndGoesOnWhenPressedAgain) {
  write(daemonFile, kDaemonSettings);
  startProgram();
  const std::map<std::string, std::string> before = treeOf(home.path());
  press();
  const std::filesystem::perms mode = std::filesystem::status(daemonFile).permissions();
  std::filesystem::permissions(daemonFile, std::filesystem::perms::owner_read);

  press();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot write file " + daemonFile.string() + ". \n\n The screen saver was not removed.");
  EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
  EXPECT_EQ(buttonText(), "Remove Screen Saver");
  EXPECT_TRUE(std::filesystem::exists(saver));

  std::filesystem::permissions(daemonFile, mode);
  press();
  EXPECT_EQ(buttonText(), "Install Screen Saver");
  EXPECT_EQ(treeOf(home.path()), before);
}

TEST_F(InstallationTest, RemoveTellsASystemSettingsFileAlreadyThereThatNoSaverRuns) {
  write(data / "system.ini", "[boot]\nSCRNSAVE.EXE=lumavist.scr\n");
  startProgram();
  press();
  press();
  EXPECT_EQ(GetPrivateProfileString("boot", "SCRNSAVE.EXE", "", (data / "system.ini").string()), "(None)");
}

TEST_F(InstallationTest, ASaverOnlyInTheSystemDirectoryCountsAsInstalledAndStaysThere) {
  std::ofstream(system / "lumavist/lumavist.scr") << "installed for everyone";
  startProgram();
  EXPECT_EQ(buttonText(), "Remove Screen Saver");
  click(mainDialog(), MainDialogControl::InstallSaver);
  EXPECT_EQ(buttonText(), "Install Screen Saver");
  EXPECT_TRUE(std::filesystem::exists(system / "lumavist/lumavist.scr"));
  // A user without XScreenSaver gets no settings file of its.
  click(mainDialog(), MainDialogControl::InstallSaver);
  EXPECT_TRUE(std::filesystem::exists(saver));
  EXPECT_FALSE(std::filesystem::exists(daemonFile));
}

}  // namespace
