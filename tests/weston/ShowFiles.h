#pragma once

#include <QSize>
#include <QTemporaryDir>

#include <cstdint>

// The pictures and settings of the Wayland tests' shows, in a home of the test's own.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

// photos/IMG_1.png, red, and photos/IMG_2.png, green, each of that size; false when they cannot
// be written.
bool WritePhotos(const QTemporaryDir& home, QSize size);

// The settings of a show of the folder from the command line and of the saver's library (the
// red picture): enlarged, no effects, a long interval; the saver's last screen becomes the
// wallpaper when asked.
void WriteShowSettings(const QTemporaryDir& home, bool setsWallpaper);
