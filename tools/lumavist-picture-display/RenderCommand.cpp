/*
 * Draws a picture file through the display core and writes the result as a BMP file, with status 1
 * when there is nothing to draw and 2 when the file cannot be written.
 */
#include <cstdio>
#include <string>

#include "decode/BitmapFile.h"
#include "display/render/RenderedPicture.h"
#include "tools/lumavist-picture/Commands.h"

int RenderCommand(const std::vector<std::string>& arguments) {
  int width = 0;
  int height = 0;
  if (arguments.size() < 2 || arguments.size() > 3 ||
      (arguments.size() == 3 && !parseSize(arguments[2], width, height))) {
    std::fprintf(stderr, "usage: lumavist-picture render FILE OUT.bmp [WIDTHxHEIGHT]\n");
    return 1;
  }
  PackedDib picture = loadPicture(arguments[0]);
  if (!picture) return 1;
  // A width of 0 means that no size was given, since parseSize accepts positive numbers alone.
  PackedDib drawn = width ? RenderedPicture(picture, width, height) : RenderedPicture(picture);
  if (!drawn) {
    std::fprintf(stderr, "%s: nothing could be drawn\n", arguments[0].c_str());
    return 1;
  }
  if (!WriteBitmapFile(drawn, arguments[1])) {
    std::fprintf(stderr, "%s: not written\n", arguments[1].c_str());
    return 2;
  }
  return 0;
}
