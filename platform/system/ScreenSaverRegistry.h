#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/FileFault.h"
#include "platform/system/InstallRecord.h"

// Makes an installed screen saver known to the desktop's screen-saver daemons, and takes it away
// again, by the files they list their savers in:
//
//   ~/.xscreensaver   an entry "Lumavist", which runs the saver as a hack ("<program> /s --root"),
//                     at the end of its programs list, laid out as XScreenSaver's settings dialog
//                     lays out its entries; the rest of the file stays byte for byte as it was. A
//                     user of XScreenSaver (its app-defaults file is there) who has no such file
//                     yet gets the one its settings dialog would write, with the entry. A file
//                     without a programs list that can take an entry, or that cannot be read, is
//                     left alone.
//   $XDG_DATA_HOME/applications/screensavers/lumavist.desktop
//                     a screen-saver theme, as xfce4-screensaver and mate-screensaver list them.
//
// Registering notes in the record the folders and files it makes, so that removing the
// installation takes them away (a ~/.xscreensaver it wrote only while it still holds what was
// written). Registering twice leaves one entry. Unregistering takes away every entry it added,
// whatever program path it named, however the daemon has laid the file out since, and the
// theme. Each returns the file it could not write or delete; a failed registration leaves the
// files as they were but for what the record notes.
std::optional<FileFault> RegisterScreenSaver(const std::filesystem::path& program, InstallRecord& record);
std::optional<FileFault> UnregisterScreenSaver();
