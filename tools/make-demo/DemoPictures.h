#pragma once

#include <QString>
#include <QStringList>

// Draws the demo pictures into `directory` (BMP, GIF, JPEG, PNG, WebP, HEIC and AVIF of
// several sizes, colour and grey, one JPEG stored turned with its EXIF orientation) and returns their file names in
// show order, or an empty list when one cannot be written.
QStringList WriteDemoPictures(const QString& directory);
