#include "decode/DecodePicture.h"

#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/HeifLoader.h"
#include "decode/PngLoader.h"
#include "decode/WebpLoader.h"

PackedDib DecodePicture(PictureKind kind, const std::string& name, bool abortOnInput,
                        const JpegShownSizeOf& shownSize) {
  switch (kind) {
    case PictureKind::Bitmap: return ReadBitmapFile(name);
    case PictureKind::Gif: return LoadGifFile(name);
    case PictureKind::Jpeg: return LoadJpegFile(name, abortOnInput, shownSize);
    case PictureKind::Png: return LoadPngFile(name, abortOnInput);
    case PictureKind::Webp: return LoadWebpFile(name, abortOnInput);
    case PictureKind::Heif: return LoadHeifFile(name, abortOnInput);
    case PictureKind::Sound: break;
  }
  return {};
}
