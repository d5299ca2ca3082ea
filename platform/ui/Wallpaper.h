#pragma once

#include <string>

// SystemParametersInfo's action and flags for the wallpaper (Windows' values).
constexpr unsigned SPI_SETDESKWALLPAPER = 20;
constexpr unsigned SPIF_UPDATEINIFILE = 0x0001;
constexpr unsigned SPIF_SENDWININICHANGE = 0x0002;

// SPI_SETDESKWALLPAPER: the BMP file at `path` becomes the desktop's background at once: the X
// root window's background pixmap, published as _XROOTPMAP_ID and ESETROOT_PMAP_ID for desktops
// and compositors that draw the root themselves. With SPIF_UPDATEINIFILE it is also recorded
// where the running desktop keeps its own wallpaper setting (GNOME's picture-uri, Xfce's
// backdrops), so that it stays after the next login; on Wayland, which has no root window, that
// setting is the only way. False for another action, an unreadable file or no X display.
bool SystemParametersInfo(unsigned action, unsigned param, const std::string& path, unsigned flags);
