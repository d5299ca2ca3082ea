#include "dialogs/SettingsFileError.h"

#include <string>

#include "platform/profile/PrivateProfile.h"
#include "platform/system/MessageBox.h"
#include "settings/Settings.h"

void ShowSettingsFileError(std::string_view notSaved) {
  MessageBox("Cannot write file " + ProfilePath(kSettingsFileName).string() + ". \n\n " + std::string(notSaved),
             "LUMAVIST FILE ERROR", MB_ICONHAND);
}
