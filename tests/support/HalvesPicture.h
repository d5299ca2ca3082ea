#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// A 64 × 48 BMP picture, red above and blue below, that a test shows and then finds on a screen by
// its two colours.
inline constexpr uint32_t kHalvesTop = 0xFF0000, kHalvesBottom = 0x0000FF;

// Writes it as halves.bmp in the folder and gives its path; empty when it cannot be written.
std::string WriteHalvesPicture(const std::filesystem::path& folder);

// Writes it in the settings folder in use and makes it the saver's library, alone, shown whole
// without effects (and left as the wallpaper when asked); false when anything cannot be written.
bool WriteHalvesSaverLibrary(const std::filesystem::path& settingsFolder, bool setsWallpaper);
