/*
 * Assembles a complete GIF in memory, in the order the format fixes: header, colour table, one
 * image block and trailer. The file is opened only once the bytes are ready, and a failed open or
 * a short write gives false.
 */
#include "tools/make-demo/GifWriter.h"

#include <QFile>

#include <algorithm>

#include "tests/decode/GifBuilder.h"

namespace {

void putWord(QByteArray& out, int value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

}  // namespace

bool WriteGif(const IndexedPicture& picture, bool interlaced, const QString& path) {
  // The format can state only power-of-two table sizes, so the palette is padded with black: 5
  // colours give 3 bits, 8 entries and a size field of 2.
  int tableBits = 1;
  while ((1 << tableBits) < picture.palette.size()) ++tableBits;
  const int tableSize = 1 << tableBits;

  QByteArray out("GIF89a");
  putWord(out, picture.width);
  putWord(out, picture.height);
  out.append(char(0x80 | 0x70 | (tableBits - 1)));  // global table, 8-bit colour resolution
  out.append(char(0));                              // background colour
  out.append(char(0));                              // no aspect ratio
  for (int i = 0; i < tableSize; ++i) {
    const QRgb colour = i < picture.palette.size() ? picture.palette[i] : qRgb(0, 0, 0);
    out.append(char(qRed(colour)));
    out.append(char(qGreen(colour)));
    out.append(char(qBlue(colour)));
  }

  out.append(char(0x2C));
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, picture.width);
  putWord(out, picture.height);
  out.append(char(interlaced ? 0x40 : 0x00));

  const Bytes ordered = interlaced ? InterlacedOrder(picture.pixels, picture.width, picture.height) : picture.pixels;
  // GIF's LZW data starts from a code size of at least 2, even for two colours.
  const Bytes stream = LzwStream(ordered, std::max(2, tableBits));
  out.append(reinterpret_cast<const char*>(stream.data()), qsizetype(stream.size()));
  out.append(char(0x3B));

  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
