/*
 * Encodes a picture as JPEG, WebP, HEIC or AVIF. JPEG and WebP are finished in memory and share
 * one write helper, while libheif writes its own file from a context.
 */
#include "tools/make-demo/PhotoWriters.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTransform>

#include <libheif/heif.h>
#include <webp/encode.h>

#include <cstring>
#include <memory>

namespace {

bool writeBytes(const QString& path, const void* data, std::size_t size) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(static_cast<const char*>(data), qint64(size)) == qint64(size);
}

}  // namespace

bool WriteTurnedJpeg(const QImage& picture, const QString& path) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  // Turned anticlockwise so that the tag's clockwise turn shows it upright. The size check
  // guarantees the two start-marker bytes that the insert below skips.
  if (!picture.transformed(QTransform().rotate(-90)).save(&buffer, "JPEG", 88) || jpeg.size() < 2) return false;
  // APP1 right after the start marker: "Exif", two zeros, a little-endian TIFF block whose one
  // directory entry is Orientation (0x0112, a short) = 6, turn a quarter clockwise to show.
  static const char exif[] = {'\xFF', '\xE1', 0,    34,   'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                              1,      0,      0x12, 0x01, 3,   0,   1,   0,   0, 0, 6,   0,   0,  0, 0, 0, 0, 0};
  // The length field's 34 counts itself (2), the Exif mark (6) and the TIFF block (26), but not
  // the FF E1 marker before it.
  jpeg.insert(2, exif, sizeof exif);
  return writeBytes(path, jpeg.constData(), std::size_t(jpeg.size()));
}

bool WriteWebp(const QImage& picture, const QString& path) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  uint8_t* encoded = nullptr;
  // Qt pads rows to multiples of 4 bytes, so 5 pixels take 16 bytes, not 15, and the stride must
  // be passed. A result of 0 means failure.
  const std::size_t size =
      WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(), int(rgb.bytesPerLine()), 85, &encoded);
  const bool written = size > 0 && writeBytes(path, encoded, size);
  WebPFree(encoded);
  return written;
}

bool WriteHeif(const QImage& picture, const QString& path, bool av1) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
  heif_encoder* encoder = nullptr;
  if (heif_context_get_encoder_for_format(context.get(), av1 ? heif_compression_AV1 : heif_compression_HEVC, &encoder)
          .code != heif_error_Ok)
    return false;
  // Declared after the context, so the encoder is released before it.
  const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> ownEncoder(encoder, heif_encoder_release);
  heif_encoder_set_lossy_quality(encoder, 85);
  heif_image* image = nullptr;
  heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
  const std::unique_ptr<heif_image, void (*)(const heif_image*)> ownImage(image, heif_image_release);
  heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  // Copied row by row because libheif chooses its own stride, which may differ from Qt's; the
  // padding stays behind.
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(plane + std::ptrdiff_t(stride) * y, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
  // Encoding adds the image to the context, so the file is written only if that succeeded.
  return heif_context_encode_image(context.get(), image, encoder, nullptr, nullptr).code == heif_error_Ok &&
         heif_context_write_to_file(context.get(), path.toLocal8Bit().constData()).code == heif_error_Ok;
}
