#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

// A picture of palette indices, row by row from the top, with its colour table.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  QVector<QRgb> palette;        // at most 256 colours
  std::vector<uint8_t> pixels;  // width × height indices
};

// Writes a one-frame GIF89a file (LZW-compressed, optionally interlaced). Returns false
// when the file cannot be written.
bool WriteGif(const IndexedPicture& picture, bool interlaced, const QString& path);
