// The main dialog's installation of the program as the desktop's screen saver (button 126).

#include <filesystem>
#include <system_error>

#include "dialogs/MainDialog.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/Directories.h"
#include "platform/system/MessageBox.h"
#include "platform/system/ModuleFile.h"
#include "platform/system/ScreenSaverRegistry.h"
#include "platform/ui/Help.h"
#include "resources/HelpContexts.h"

namespace {

constexpr const char* kSaverFile = "lumavist.scr";
// Where the system keeps which screen saver runs: "(None)" turns it off.
constexpr const char* kSystemSettingsFile = "system.ini";

}  // namespace

void TMainDialog::copyFile(const std::string& destinationName, const std::string& sourceName,
                           const std::string& destinationDirectory, const std::string& sourceDirectory) {
  const std::filesystem::path source = std::filesystem::path(sourceDirectory) / sourceName;
  const std::filesystem::path destination = std::filesystem::path(destinationDirectory) / destinationName;
  std::error_code error;
  // Installing from the installed copy itself: it is already in place.
  if (std::filesystem::equivalent(source, destination, error)) return;
  EnsureDirectory(destinationDirectory);
  std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, error);
}

void TMainDialog::deleteFile(const std::string& name, const std::string& directory) {
  std::error_code error;
  std::filesystem::remove(std::filesystem::path(directory) / name, error);
}

bool TMainDialog::isInstalled(const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(DataDirectory() / name, error)) return true;
  for (const std::filesystem::path& directory : SystemDirectories())
    if (std::filesystem::exists(directory / name, error)) return true;
  return false;
}

// The control libraries of the dialogs are the framework's own here, so only the program and
// its help file are copied.
void TMainDialog::installOrRemove(TMessage&) {
  const std::string dataDirectory = DataDirectory().string();
  const std::filesystem::path installed = DataDirectory() / kSaverFile;
  if (installPending) {
    const std::filesystem::path running = GetModuleFileName();
    const std::string sourceDirectory = running.parent_path().string();
    copyFile(kSaverFile, running.filename().string(), dataDirectory, sourceDirectory);
    // The help file comes from wherever the program's help is: beside it in a build, in share/ installed.
    if (const std::filesystem::path help = FindHelpFile(kHelpFile); !help.empty())
      copyFile(kHelpFile, kHelpFile, dataDirectory, help.parent_path().string());
    RegisterScreenSaver(installed);
    installButton->SetText("Remove Screen Saver");
    MessageBox(
        "Lumavist screen saver has been installed. Exit this program and choose Lumavist in your desktop's "
        "screen saver settings to activate.",
        "Lumavist", MB_OK);
    installPending = false;
  } else {
    deleteFile(kSaverFile, dataDirectory);
    deleteFile(kHelpFile, dataDirectory);
    UnregisterScreenSaver();
    installButton->SetText("Install Screen Saver");
    WritePrivateProfileString("boot", "SCRNSAVE.EXE", "(None)", (DataDirectory() / kSystemSettingsFile).string());
    MessageBox("Lumavist screen saver has been removed.", "Lumavist", MB_OK);
    installPending = true;
  }
}
