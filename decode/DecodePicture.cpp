#include "decode/DecodePicture.h"

#include <utility>

#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/HeifLoader.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/TiffLoader.h"
#include "decode/WebpLoader.h"

namespace {

PackedDib gatedBitmapFile(const std::string& name, const PictureSizeGate& gate) {
  PackedDib dib = ReadBitmapFile(name);
  if (!dib || !gate) return dib;
  const auto geometry = ReadDibGeometry(std::as_const(dib).lock().bytes());
  if (geometry && !gate(geometry->width, geometry->height, geometry->bitCount)) return {};
  return dib;
}

}  // namespace

PackedDib DecodePicture(PictureKind kind, const std::string& name, bool abortOnInput, const JpegShownSizeOf& shownSize,
                        const PictureSizeGate& gate) {
  switch (kind) {
    case PictureKind::Bitmap: return gatedBitmapFile(name, gate);
    case PictureKind::Gif: return LoadGifFile(name, gate);
    case PictureKind::Jpeg: return LoadJpegFile(name, abortOnInput, shownSize, gate);
    case PictureKind::Png: return LoadPngFile(name, abortOnInput, gate);
    case PictureKind::Webp: return LoadWebpFile(name, abortOnInput, gate);
    case PictureKind::Heif: return LoadHeifFile(name, abortOnInput, gate);
    case PictureKind::Tiff: return LoadTiffFile(name, abortOnInput, gate);
    case PictureKind::Jxl: return LoadJxlFile(name, abortOnInput, gate);
    case PictureKind::Sound: break;
  }
  return {};
}
