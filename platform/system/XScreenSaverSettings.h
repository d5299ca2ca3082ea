#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/XResourceFile.h"
#include "platform/system/XScreenSaverFile.h"

// The resource class of the daemon and its settings dialog.
constexpr const char* kXScreenSaverClass = "XScreenSaver";

// The daemon's app-defaults file, found as the X toolkit finds it: on $XFILESEARCHPATH (%N the
// class, %T "app-defaults", the other substitutions empty, "%:" a colon) or, without it, in
// /etc/X11/app-defaults, /usr/share/X11/app-defaults and /usr/lib/X11/app-defaults. Nothing when
// there is none, as when the daemon is not installed.
std::optional<std::filesystem::path> FindXScreenSaverDefaults();

// The ~/.xscreensaver that the daemon's settings dialog writes for a user who has none: each
// setting it saves, in its order, as `defaults` gives it or as the daemon takes it when they do
// not, and the programs list of the defaults with `added` after it. A name an entry of the
// defaults gives is left out when it is the one the daemon would show anyway. `writtenBy`
// completes the head's second line, "# Written by <writtenBy>.".
std::string NewXScreenSaverSettings(const XResourceFile& defaults, const std::vector<ProgramEntry>& added,
                                    const std::string& writtenBy);
