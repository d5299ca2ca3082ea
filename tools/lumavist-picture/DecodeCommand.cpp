#include <cstdio>

#include "Commands.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/JpegLoader.h"
#include "decode/PaletteDevice.h"
#include "decode/PictureKind.h"

PackedDib loadPicture(const std::string& name) {
  switch (PictureKindOf(name)) {
    case PictureKind::Bitmap: return ReadBitmapFile(name);
    case PictureKind::Gif: return LoadGifFile(name);
    case PictureKind::Jpeg: return LoadJpegFile(name, false);
    case PictureKind::Sound: break;
  }
  std::fprintf(stderr, "%s: not a picture (.bmp, .gif or .jpg)\n", name.c_str());
  return {};
}

int DecodeCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  bool palette = false;
  for (const std::string& a : arguments) {
    if (a == "--palette")
      palette = true;
    else
      files.push_back(a);
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "usage: lumavist-picture decode FILE OUT.bmp [--palette]\n");
    return 1;
  }
  PaletteDevice = palette;
  PackedDib dib = loadPicture(files[0]);
  if (!dib) return 1;
  if (!WriteBitmapFile(dib, files[1])) {
    std::fprintf(stderr, "%s: not written (cannot be created, or the picture has no information header)\n",
                 files[1].c_str());
    return 2;
  }
  return 0;
}
