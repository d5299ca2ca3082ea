/*
 * Makes a two-coloured picture file and, when asked, the settings that have the saver show it. The
 * picture comes first, because its path is stored in the library.
 */
#include "support/HalvesPicture.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <tuple>

#include "platform/profile/PrivateProfile.h"

std::string WriteHalvesPicture(const std::filesystem::path& folder) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(kHalvesTop));
  // Rows 0 to 23 keep the top colour; 24 to 47 are overwritten, with the alpha byte added that the
  // constant lacks.
  for (int y = 24; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, 0xFF000000 | kHalvesBottom);
  const std::string path = (folder / "halves.bmp").string();
  return picture.save(QString::fromStdString(path), "BMP") ? path : std::string();
}

bool WriteHalvesSaverLibrary(const std::filesystem::path& settingsFolder, bool setsWallpaper) {
  const std::string path = WriteHalvesPicture(settingsFolder);
  if (path.empty()) return false;
  // The first row fixes the tuple type for the others. Writing stops at the first failure, and
  // earlier entries stay.
  for (const auto& [section, key, value] : {std::tuple{"Libraries", "L0", std::string("Halves")},
                                            {"L0", "File0", path},
                                            {"Setup", "CurrentLibrary", "L0"},
                                            {"Setup", "Pictures", "1"},
                                            {"Setup", "AutoSize", "1"},
                                            {"Setup", "SetWallpaper", std::string(setsWallpaper ? "1" : "0")},
                                            {"Effects", "SelectedEffects", " "}})
    if (!WritePrivateProfileString(section, key, value, "lumavist.ini")) return false;
  return true;
}
