/*
 * Writes two single-colour pictures and the ini file for a show into the given home directory.
 */
#include "ShowFiles.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <fstream>
#include <utility>

bool WritePhotos(const QTemporaryDir& home, QSize size) {
  if (!QDir(home.path()).mkpath("photos")) return false;
  for (const auto& [name, rgb] : {std::pair{"IMG_1.png", kRed}, std::pair{"IMG_2.png", kGreen}}) {
    QImage image(size, QImage::Format_RGB32);
    // fromRgb ignores the alpha byte, which is zero in 0xFF0000, and gives an opaque colour.
    image.fill(QColor::fromRgb(rgb));
    if (!image.save(home.filePath(QString("photos/") + name), "PNG")) return false;
  }
  return true;
}

void WriteShowSettings(const QTemporaryDir& home, bool setsWallpaper) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a caller can start a program that reads it.
  std::ofstream(home.filePath("lumavist.ini").toStdString())
      << "[MainSetup]\nAutoSize=1\nDisplayInterval=600\nUpdateMode=1\nDisplayMode=1\n"
      << "[Libraries]\nL0=Photos\n[L0]\nFile0=" << home.filePath("photos/IMG_1.png").toStdString() << "\n"
      << "[Setup]\nCurrentLibrary=L0\nPictures=1\nAutoSize=1\nDisplayInterval=600\nSetWallpaper="
      << (setsWallpaper ? "1" : "0") << "\n"
      << "[Effects]\nSelectedEffects= \n";
}
