// The main dialog's installation of the program as the desktop's screen saver (button 126).

#include <filesystem>
#include <string>
#include <system_error>

#include "dialogs/FileErrorBox.h"
#include "dialogs/MainDialog.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/Directories.h"
#include "platform/system/FileFault.h"
#include "platform/system/InstallRecord.h"
#include "platform/system/MessageBox.h"
#include "platform/system/ModuleFile.h"
#include "platform/system/ScreenSaverRegistry.h"
#include "platform/system/WholeFile.h"
#include "platform/ui/Help.h"
#include "resources/HelpContexts.h"

namespace {

constexpr const char* kSaverFile = "lumavist.scr";
// What Install made, beside the program it installed, for Remove to take away.
constexpr const char* kRecordFile = "install.log";
// Far beyond any record.
constexpr std::uintmax_t kMaxRecordSize = 1u << 20;
// Where the system keeps which screen saver runs: "(None)" turns it off.
constexpr const char* kSystemSettingsFile = "system.ini";

void reportFault(const FileFault& fault, const char* notDone) {
  ShowFileError(fault.action == FileFault::Action::Delete ? "Cannot delete file " : "Cannot write file ", fault.path,
                std::string("The screen saver was not ") + notDone + ".");
}

// Only a system settings file already there is told that no saver runs: Remove makes none.
void switchSystemSaverOff() {
  const std::filesystem::path file = DataDirectory() / kSystemSettingsFile;
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error))
    WritePrivateProfileString("boot", "SCRNSAVE.EXE", "(None)", file.string());
}

}  // namespace

bool TMainDialog::copyFile(const std::string& destinationName, const std::string& sourceName,
                           const std::string& destinationDirectory, const std::string& sourceDirectory) {
  const std::filesystem::path source = std::filesystem::path(sourceDirectory) / sourceName;
  const std::filesystem::path destination = std::filesystem::path(destinationDirectory) / destinationName;
  std::error_code error;
  // Installing from the installed copy itself: it is already in place.
  if (std::filesystem::equivalent(source, destination, error)) return true;
  return CopyWholeFile(source, destination);
}

bool TMainDialog::deleteFile(const std::string& name, const std::string& directory) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::path(directory) / name;
  return std::filesystem::remove(path, error) || !std::filesystem::exists(std::filesystem::symlink_status(path, error));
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
std::optional<FileFault> TMainDialog::installSaverInto(InstallRecord& record) {
  const std::filesystem::path data = DataDirectory();
  const std::filesystem::path saver = data / kSaverFile;
  if (!record.makeFolder(data)) return FileFault{FileFault::Action::Write, saver};
  record.noteFile(data / kRecordFile);
  const std::filesystem::path running = GetModuleFileName();
  if (!copyFile(kSaverFile, running.filename().string(), data.string(), running.parent_path().string()))
    return FileFault{FileFault::Action::Write, saver};
  record.noteFile(saver);
  // The help file comes from wherever the program's help is: beside it in a build, in share/ installed.
  if (const std::filesystem::path help = FindHelpFile(kHelpFile); !help.empty()) {
    if (!copyFile(kHelpFile, kHelpFile, data.string(), help.parent_path().string()))
      return FileFault{FileFault::Action::Write, data / kHelpFile};
    record.noteFile(data / kHelpFile);
  }
  if (std::optional<FileFault> fault = RegisterScreenSaver(saver, record)) return fault;
  if (!ReplaceWholeFile(data / kRecordFile, record.Text())) {
    UnregisterScreenSaver();
    return FileFault{FileFault::Action::Write, data / kRecordFile};
  }
  return std::nullopt;
}

std::optional<FileFault> TMainDialog::installSaver() {
  InstallRecord record;
  std::optional<FileFault> fault = installSaverInto(record);
  if (fault) record.takeBack();
  return fault;
}

// The daemons forget the saver before its file goes, so that none is left running a missing
// program. What the record lists goes last, the record itself just before the folder it is in.
std::optional<FileFault> TMainDialog::removeSaver() {
  const std::filesystem::path data = DataDirectory();
  if (std::optional<FileFault> fault = UnregisterScreenSaver()) return fault;
  for (const char* name : {kSaverFile, kHelpFile})
    if (!deleteFile(name, data.string())) return FileFault{FileFault::Action::Delete, data / name};
  std::string text;
  const InstallRecord record = ReadWholeFile(data / kRecordFile, text, kMaxRecordSize) == WholeFileRead::Read
                                   ? InstallRecord::Parse(text)
                                   : InstallRecord();
  if (const std::optional<std::filesystem::path> kept = record.takeBack())
    return FileFault{FileFault::Action::Delete, *kept};
  switchSystemSaverOff();
  return std::nullopt;
}

void TMainDialog::installOrRemove() {
  if (installPending) {
    if (const std::optional<FileFault> fault = installSaver()) {
      reportFault(*fault, "installed");
      return;
    }
    installButton->SetText("Remove Screen Saver");
    MessageBox(
        "Lumavist screen saver has been installed. Exit this program and choose Lumavist in your desktop's "
        "screen saver settings to activate.",
        "Lumavist", MB_OK);
    installPending = false;
  } else {
    if (const std::optional<FileFault> fault = removeSaver()) {
      reportFault(*fault, "removed");
      return;
    }
    installButton->SetText("Install Screen Saver");
    MessageBox("Lumavist screen saver has been removed.", "Lumavist", MB_OK);
    installPending = true;
  }
}
