#include "support/HalvesPicture.h"

#include <QColor>
#include <QImage>
#include <QString>

std::string WriteHalvesPicture(const std::filesystem::path& folder) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(kHalvesTop));
  for (int y = 24; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, 0xFF000000 | kHalvesBottom);
  const std::string path = (folder / "halves.bmp").string();
  return picture.save(QString::fromStdString(path), "BMP") ? path : std::string();
}
