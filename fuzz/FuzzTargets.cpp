#include "fuzz/FuzzTargets.h"

#include <optional>
#include <utility>

#include "decode/BitmapFile.h"
#include "decode/DecodeCeiling.h"
#include "decode/GifDecoder.h"
#include "decode/HeifLoader.h"
#include "decode/JpegLoader.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/TiffLoader.h"
#include "decode/WebpLoader.h"
#include "display/render/PictureFacts.h"
#include "display/render/RenderedPicture.h"
#include "fuzz/FuzzInput.h"
#include "platform/gdi/RasterDC.h"

namespace {

FuzzInput& input() {
  static FuzzInput instance;
  return instance;
}

// The picture limit lets a reader allocate a block of 1 GiB, past the decode ceiling that the fuzz
// run holds every harness to; a picture whose own block would take more than a quarter of the
// ceiling is refused, leaving the rest for its library's buffers, so that any allocation past the
// ceiling is one that the readers' checks did not see.
bool withinCeiling(int width, int height, int bitsPerPixel) {
  return double(width) * height * bitsPerPixel / 8 <= double(DecodeCeiling) / 4;
}

// What the program does with a decoded picture: the checked walks of its header, colour table,
// masks and rows (run-length codes included), drawn stretched and unstretched onto a small
// memory context, then through the renderer and the capture of a small true-colour window.
void drawDecoded(PackedDib& dib) {
  {
    const auto lock = std::as_const(dib).lock();
    const auto facts = lock ? ReadPictureFacts(lock.bytes()) : std::nullopt;
    if (!facts) return;
    Bitmap bitmap(24, 16);
    MemoryDC dc;
    dc.SelectObject(bitmap);
    dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchDIBits(0, 0, 24, 16, 0, 0, facts->width, facts->height, lock.bytes(), facts->bitsOffset, DIB_RGB_COLORS,
                     SRCCOPY);
    dc.SetDIBitsToDevice(0, 0, facts->width, facts->height, 0, 0, 0, unsigned(facts->height), lock.bytes(),
                         facts->bitsOffset, DIB_RGB_COLORS);
  }
  RenderedPicture(dib, 24, 16);
}

// The readers that build their blocks themselves must give every row their headers promise.
void drawBuilt(DecodeResult decoded) {
  PackedDib dib = decoded.takePicture();
  RequireRowsInBlock(dib);
  drawDecoded(dib);
}

// Each input is decoded at its own size and reduced to be shown in a small area.
void drawOwnAndReduced(DecodeResult (*reader)(const std::string&, const DecodeOptions&), const std::string& path) {
  drawBuilt(reader(path, {.gate = withinCeiling}));
  drawBuilt(reader(path, {.shownSize = [](int, int) { return ShownSize{24, 16}; }, .gate = withinCeiling}));
}

}  // namespace

// The BMP reader copies its block unexamined, so rows may be missing: the walks must cope.
void FuzzBmpInput(const uint8_t* data, std::size_t size) {
  PackedDib dib = ReadBitmapFile(input().hold(data, size), {.gate = withinCeiling}).takePicture();
  if (!dib) return;
  drawDecoded(dib);
  WriteBitmapFile(dib, "/dev/null");
}

void FuzzGifInput(const uint8_t* data, std::size_t size) {
  drawBuilt(LoadGifFile(input().hold(data, size), {.gate = withinCeiling}));
}

// Each input is decoded in true colour at its own size, and in palette mode reduced to be shown
// in a small area.
void FuzzJpegInput(const uint8_t* data, std::size_t size) {
  const std::string& path = input().hold(data, size);
  const ShownSizeOf small = [](int, int) { return ShownSize{24, 16}; };
  drawBuilt(LoadJpegFile(path, {.gate = withinCeiling}));
  drawBuilt(LoadJpegFile(path, {.screen = ScreenColours::Palette, .shownSize = small, .gate = withinCeiling}));
}

void FuzzPngInput(const uint8_t* data, std::size_t size) { drawOwnAndReduced(LoadPngFile, input().hold(data, size)); }

void FuzzWebpInput(const uint8_t* data, std::size_t size) { drawOwnAndReduced(LoadWebpFile, input().hold(data, size)); }

void FuzzHeifInput(const uint8_t* data, std::size_t size) { drawOwnAndReduced(LoadHeifFile, input().hold(data, size)); }

void FuzzTiffInput(const uint8_t* data, std::size_t size) { drawOwnAndReduced(LoadTiffFile, input().hold(data, size)); }

void FuzzJxlInput(const uint8_t* data, std::size_t size) { drawOwnAndReduced(LoadJxlFile, input().hold(data, size)); }
