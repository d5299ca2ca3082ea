#pragma once

#include <filesystem>

// Makes an installed screen saver known to the desktop's screen-saver daemons, and takes it away
// again, by the files they list their savers in:
//
//   ~/.xscreensaver   an entry at the head of its programs list, which runs the saver as a hack
//                     ("<program> /s --root"); the rest of the file stays byte for byte as it
//                     was. A missing file, or one without a programs list, is left alone: the
//                     daemon makes its own when its settings are first saved.
//   $XDG_DATA_HOME/applications/screensavers/lumavist.desktop
//                     a screen-saver theme, as xfce4-screensaver and mate-screensaver list them.
//
// Registering twice leaves one entry. Unregistering takes away exactly what registering added,
// whatever program path it named. Failures are silent: a daemon then does not list the saver.
void RegisterScreenSaver(const std::filesystem::path& program);
void UnregisterScreenSaver();
