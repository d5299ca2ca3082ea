#pragma once

#include <QString>
#include <QStringList>

// Draws the demo pictures into `directory` (BMP, GIF and JPEG of several sizes, colour and
// grey) and returns their file names in show order, or an empty list when one cannot be written.
QStringList WriteDemoPictures(const QString& directory);
