/*
 * Shows file errors in one message box layout; the settings version supplies the opening words and
 * the settings file's path, and leaves the rest to ShowFileError.
 */
#include "dialogs/FileErrorBox.h"

#include <string>

#include "platform/profile/PrivateProfile.h"
#include "platform/system/MessageBox.h"
#include "settings/Settings.h"

void ShowFileError(std::string_view cannot, const std::filesystem::path& path, std::string_view notDone) {
  MessageBox(std::string(cannot) + path.string() + ". \n\n " + std::string(notDone), "LUMAVIST FILE ERROR",
             MB_ICONHAND);
}

void ShowSettingsFileError(std::string_view notSaved) {
  ShowFileError("Cannot write file ", ProfilePath(kSettingsFileName), notSaved);
}
