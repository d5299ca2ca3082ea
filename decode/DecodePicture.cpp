/*
 * Hands a decode to the reader of the picture's kind and returns that reader's result unchanged.
 * The choice between a child process and this one is made before the kind is looked at.
 */
#include "decode/DecodePicture.h"

#include "decode/BitmapFile.h"
#include "decode/DecodeCeiling.h"
#include "decode/GifDecoder.h"
#include "decode/HeifLoader.h"
#include "decode/JpegLoader.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/TiffLoader.h"
#include "decode/WebpLoader.h"

DecodeResult DecodePicture(PictureKind kind, const std::string& name, const DecodeOptions& options) {
  // Both conditions must hold: a JPEG asked for with underCeiling is still decoded in this
  // process.
  if (options.underCeiling && DecodesUnderCeiling(kind)) return DecodeUnderCeiling(kind, name, options);
  switch (kind) {
    case PictureKind::Bitmap: return ReadBitmapFile(name, options);
    case PictureKind::Gif: return LoadGifFile(name, options);
    case PictureKind::Jpeg: return LoadJpegFile(name, options);
    case PictureKind::Png: return LoadPngFile(name, options);
    case PictureKind::Webp: return LoadWebpFile(name, options);
    case PictureKind::Heif: return LoadHeifFile(name, options);
    case PictureKind::Tiff: return LoadTiffFile(name, options);
    case PictureKind::Jxl: return LoadJxlFile(name, options);
    case PictureKind::Sound: break;
  }
  // Reached for a sound, since each picture case above returns.
  return DecodeError{kind, DecodeFault::Unreadable};
}
