#pragma once

#include "platform/gdi/DeviceContext.h"

// The device context of our own raster: draws into a Bitmap of 32-bit pixels. Memory
// contexts (MemoryDC) select their bitmap; a window's context (SurfaceDC) draws into the
// window's retained surface and reports what it drew.
class RasterDC : public DeviceContext {
 public:
  bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
              uint32_t rop) override;
  bool PatBlt(int x, int y, int width, int height, uint32_t rop) override;

  std::unique_ptr<DeviceContext> CreateCompatibleDC() override;
  std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height) override;
  int StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                    std::span<const uint8_t> dib, std::size_t bitsOffset, unsigned usage, uint32_t rop) override;
  int SetDIBitsToDevice(int x, int y, int width, int height, int sourceX, int sourceY, unsigned firstScan,
                        unsigned scanCount, std::span<const uint8_t> dib, std::size_t bitsOffset,
                        unsigned usage) override;
  int SetStretchBltMode(int mode) override;
  void DrawWith(BandThreads* threads) override;
  Palette* SelectPalette(Palette* palette, bool forceBackground) override;
  unsigned RealizePalette() override;
  COLORREF GetNearestColor(COLORREF color) override;
  int GetDeviceCaps(int index) override;
  int GetDIBits(const Bitmap& bitmap, unsigned firstScan, unsigned scanCount, std::span<uint8_t> dib,
                std::size_t bitsOffset, unsigned usage) override;
  Font* SelectObject(Font& font) override;
  using DeviceContext::SelectObject;
  int SetBkMode(int mode) override;
  COLORREF SetBkColor(COLORREF color) override;
  COLORREF SetTextColor(COLORREF color) override;
  bool TextOut(int x, int y, std::string_view text) override;
  SIZE GetTextExtent(std::string_view text) override;
  Pen* SelectObject(Pen& pen) override;
  bool MoveTo(int x, int y) override;
  bool LineTo(int x, int y) override;

 protected:
  // Every drawing call ends here with the pixels of the surface it changed (possibly none).
  virtual void drawn(const RECT& area) = 0;

 private:
  const Palette& palette();
  const Font& font();
  const Pen& pen();

  int stretchMode_ = BLACKONWHITE;
  BandThreads* threads_ = nullptr;
  Selection<Palette> palette_;  // empty: DefaultPalette()
  Selection<Font> font_;        // empty: DefaultFont()
  Selection<Pen> pen_;          // empty: the black stock pen
  int positionX_ = 0;
  int positionY_ = 0;
  int backgroundMode_ = OPAQUE;
  COLORREF backgroundColor_ = RGB(255, 255, 255);
  COLORREF textColor_ = RGB(0, 0, 0);
};

// A memory device context: draws into whatever bitmap is selected, at first an empty one of
// `scale` pixels per unit, which the bitmaps it makes compatible get too.
class MemoryDC final : public RasterDC {
 public:
  explicit MemoryDC(double scale = 1) : stock_(0, 0, scale, BlockReuse::Kept) {}
  Bitmap* surface() override;
  Bitmap* SelectObject(Bitmap& bitmap) override;
  using RasterDC::SelectObject;

 protected:
  void drawn(const RECT&) override {}

 private:
  Bitmap stock_;
  Selection<Bitmap> selected_;
};
