/*
 * Copies a window's pixels into a compatible bitmap and reads them back as a packed DIB. The copy
 * goes through a memory context that has the state's palette selected on a palette screen. Any
 * failed allocation ends in an empty result.
 */
#include <cstdint>

#include "display/render/Renderer.h"

PackedDib CaptureWindow(const RenderState& state, DeviceContext& hdc, int w, int h, ScreenColours screen) {
  const bool paletteScreen = screen == ScreenColours::Palette;
  auto memory = CreateCompatibleDC(hdc);
  auto bitmap = CreateCompatibleBitmap(hdc, w, h);
  if (!memory || !bitmap) return {};
  // The bitmap is asked for its size because it can hold more pixels than w x h.
  const int pixelsWide = bitmap->width(), pixelsHigh = bitmap->height();
  Bitmap* previousBitmap = SelectObject(*memory, *bitmap);

  std::unique_ptr<Palette> palette;
  Palette* previousPalette = nullptr;
  if (paletteScreen) {
    if (const PaletteDescription* description = state.LogPalette())
      palette = CreatePalette({description->data(), description->size()});
    if (palette) {
      previousPalette = SelectPalette(*memory, palette.get(), false);
      RealizePalette(*memory);
    }
  }

  BitBlt(*memory, 0, 0, w, h, hdc, 0, 0, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a context.
  if (previousBitmap) SelectObject(*memory, *previousBitmap);

  // An upper bound for rows padded to 4 bytes: 5 pixels give 2 quads, so 8 bytes at 8 bits and 24
  // at 24 bits, where 16 would do.
  const int64_t quads = (int64_t{pixelsWide} + 3) / 4;
  const int64_t rowBytes = paletteScreen ? quads * 4 : quads * 12;
  const int colorCount = paletteScreen ? 256 : 0;
  PackedDib capture = PackedDib::Allocate(rowBytes * pixelsHigh + int64_t{sizeof(BITMAPINFOHEADER)} +
                                          int64_t{sizeof(RGBQUAD)} * colorCount);
  auto lock = capture.lock();
  if (lock) {
    BITMAPINFOHEADER header = InfoHeader(pixelsWide, pixelsHigh, paletteScreen ? 8 : 24);
    header.biClrUsed = static_cast<uint32_t>(colorCount);
    WriteStruct(lock.data(), header);
    GetDIBits(*memory, *bitmap, 0, static_cast<unsigned>(pixelsHigh), lock.bytes(),
              static_cast<std::size_t>(DibBits(lock.data()) - lock.data()), DIB_RGB_COLORS);
    if (!paletteScreen) {
      auto written = ReadStruct<BITMAPINFOHEADER>(lock.data());
      written.biClrUsed = 0;
      WriteStruct(lock.data(), written);
    }
  }
  // On return the palette is destroyed before the memory context, so it must be deselected first.
  if (palette && previousPalette) SelectPalette(*memory, previousPalette, false);
  return capture;
}
