/*
 * Decodes a picture file and writes it as a BMP file. loadPicture picks the reader by the file's
 * name and is also what the drawing commands use to get their picture. Its errors go out where
 * they arise, so callers just return status 1 for an empty result.
 */
#include <cstdio>

#include "Commands.h"
#include "decode/BitmapFile.h"
#include "decode/DecodeErrorBox.h"
#include "decode/DecodePicture.h"
#include "decode/PackedDib.h"
#include "decode/PictureKind.h"
#include "decode/PictureLimit.h"

PackedDib loadPicture(const std::string& name, ScreenColours screen) {
  // The readers' own limit, asked before anything is decoded, so that a picture past it is
  // refused with its size and the limit said instead of a memory box or nothing.
  const auto withinLimit = [&name](int width, int height, int bitsPerPixel) {
    if (WithinPictureLimit(width, height, bitsPerPixel)) return true;
    // The shift by 20 turns the limit from bytes into MiB.
    std::fprintf(stderr,
                 "%s: a picture of %d x %d pixels at %d bits is past the limit of %d pixels a side and %lld MiB"
                 " a picture\n",
                 name.c_str(), width, height, bitsPerPixel, MaxPictureSide,
                 static_cast<long long>(PackedDib::MaxSize >> 20));
    return false;
  };
  const PictureKind kind = PictureKindOf(name);
  if (kind != PictureKind::Sound) {
    // The gate gets the picture's size and depth, and its false refuses the picture after the
    // message has been printed.
    DecodeResult decoded = DecodePicture(kind, name, {.screen = screen, .gate = withinLimit, .underCeiling = true});
    if (const DecodeError* error = decoded.error()) ShowDecodeError(*error, name);
    return decoded.takePicture();
  }
  std::fprintf(stderr, "%s: not a picture (.bmp, .gif, .jpg, .png, .webp, .heic, .avif, .tif or .jxl)\n", name.c_str());
  return {};
}

int DecodeCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  bool palette = false;
  // The option may stand anywhere. Other words count as files, so a mistyped option makes three of
  // them and brings up the usage text.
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
  PackedDib dib = loadPicture(files[0], palette ? ScreenColours::Palette : ScreenColours::TrueColour);
  if (!dib) return 1;
  if (!WriteBitmapFile(dib, files[1])) {
    std::fprintf(stderr, "%s: not written (cannot be created, or the picture does not hold its rows)\n",
                 files[1].c_str());
    return 2;
  }
  return 0;
}
