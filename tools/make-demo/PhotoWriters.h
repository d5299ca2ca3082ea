#pragma once

#include <QImage>
#include <QString>

// Today's photo formats for the demo: each true if the file was written.
// A JPEG of `picture` stored a quarter turn anticlockwise, its EXIF orientation saying to turn
// it back, as a camera held upright on its side writes it.
bool WriteTurnedJpeg(const QImage& picture, const QString& path);
bool WriteWebp(const QImage& picture, const QString& path);
// HEIC (HEVC), or AVIF (AV1) when `av1`.
bool WriteHeif(const QImage& picture, const QString& path, bool av1);
