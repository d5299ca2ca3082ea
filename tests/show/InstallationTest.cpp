#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/ModuleFile.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog5.h"

namespace {

// The head of a daemon's settings file as it writes one, with the programs list in the middle.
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

std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class InstallationTest : public ShowFixture {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    std::filesystem::create_directories(system / "lumavist");
  }
  std::string buttonText() { return mainDialog().controlById(MainDialogControl::InstallSaver)->GetText(); }

  ScopedEnv userHome{"HOME", home.path().c_str()};
  ScopedEnv dataHome{"XDG_DATA_HOME", (home.path() / "share").c_str()};
  const std::filesystem::path system = home.path() / "system";
  ScopedEnv systemDirs{"XDG_DATA_DIRS", system.c_str()};
  const std::filesystem::path saver = home.path() / "lumavist.scr";
  const std::filesystem::path theme = home.path() / "share/applications/screensavers/lumavist.desktop";
  const std::filesystem::path daemonFile = home.path() / ".xscreensaver";
};

TEST_F(InstallationTest, InstallRemoveAndInstallAgainCopyTheProgramAndRegisterItReversibly) {
  std::ofstream(daemonFile, std::ios::binary) << kDaemonSettings;
  startProgram();
  EXPECT_EQ(buttonText(), "Install Screen Saver");
  const std::string entry = "  \"Lumavist\"  '" + saver.string() + "' /s --root \\n\\\n";
  std::string registered = kDaemonSettings;
  registered.insert(registered.find("programs:") + std::string("programs:\t\t\t\t\t\t\t\t      \\\n").size(), entry);

  for (int round = 0; round < 2; ++round) {
    boxes.clear();
    click(mainDialog(), MainDialogControl::InstallSaver);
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
    EXPECT_EQ(contents(daemonFile), registered);
    const std::string desktopEntry = contents(theme);
    EXPECT_NE(desktopEntry.find("Exec=\"" + saver.string() + "\" /s\n"), std::string::npos) << desktopEntry;
    EXPECT_NE(desktopEntry.find("Categories=Screensaver;\n"), std::string::npos);

    boxes.clear();
    click(mainDialog(), MainDialogControl::InstallSaver);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Lumavist screen saver has been removed.");
    EXPECT_EQ(boxes[0].caption, "Lumavist");
    EXPECT_EQ(buttonText(), "Install Screen Saver");
    EXPECT_FALSE(std::filesystem::exists(saver));
    EXPECT_FALSE(std::filesystem::exists(theme));
    EXPECT_EQ(contents(daemonFile), kDaemonSettings) << "the daemon's file is not as it was";
    EXPECT_EQ(GetPrivateProfileString("boot", "SCRNSAVE.EXE", "", (home.path() / "system.ini").string()), "(None)");
  }
}

TEST_F(InstallationTest, ASaverOnlyInTheSystemDirectoryCountsAsInstalledAndStaysThere) {
  std::ofstream(system / "lumavist/lumavist.scr") << "installed for everyone";
  startProgram();
  EXPECT_EQ(buttonText(), "Remove Screen Saver");
  click(mainDialog(), MainDialogControl::InstallSaver);
  EXPECT_EQ(buttonText(), "Install Screen Saver");
  EXPECT_TRUE(std::filesystem::exists(system / "lumavist/lumavist.scr"));
  // A daemon that never saved its settings gets no file of ours.
  click(mainDialog(), MainDialogControl::InstallSaver);
  EXPECT_TRUE(std::filesystem::exists(saver));
  EXPECT_FALSE(std::filesystem::exists(daemonFile));
}

}  // namespace
