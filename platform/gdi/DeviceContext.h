#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"

class BandThreads;

// GetDeviceCaps indices.
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;

// A drawing target: a memory bitmap, a window's retained surface, or a recorder in tests.
// Operations clip to both surfaces and never touch memory outside them. The free functions
// below give the calls their Windows names and argument order.
class DeviceContext {
 public:
  DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  virtual ~DeviceContext() = default;

  virtual bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
                      uint32_t rop) = 0;
  virtual bool PatBlt(int x, int y, int width, int height, uint32_t rop) = 0;

  // The pixels this context draws into (its selected bitmap), or null when it has none.
  virtual Bitmap* surface() = 0;

  // A memory context drawing like this one, with an empty 0 × 0 bitmap selected; null on failure.
  virtual std::unique_ptr<DeviceContext> CreateCompatibleDC() = 0;
  // A black bitmap this context can select; null when the size is not positive or memory is short.
  virtual std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height) = 0;
  // Selects `bitmap` into a memory context and gives the one selected before; null (and no
  // change) when this is not a memory context or the bitmap is selected elsewhere.
  virtual Bitmap* SelectObject(Bitmap& bitmap) = 0;

  // DIBs come as their whole packed block: the header at offset 0, the first pixel row at
  // `bitsOffset`. A DIB that cannot be drawn (a header the raster does not know, a table or
  // pixels running past the block) draws nothing and gives 0; nothing outside the block is read.
  //
  // Draws the source rectangle (its origin at the picture's lower left corner for bottom-up
  // pictures) into the target rectangle, each target pixel taking the nearest source pixel;
  // a negative extent mirrors. Gives the number of source rows, 0 when nothing was drawn.
  virtual int StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                            int sourceHeight, std::span<const uint8_t> dib, std::size_t bitsOffset, unsigned usage,
                            uint32_t rop) = 0;
  // Draws width × height pixels one to one from (sourceX, sourceY). The bits hold `scanCount`
  // rows starting at row `firstScan` of the picture, counted in its own row order; only those
  // rows are drawn (a run-length picture always holds all of its rows). Gives the rows held,
  // 0 when nothing was drawn.
  virtual int SetDIBitsToDevice(int x, int y, int width, int height, int sourceX, int sourceY, unsigned firstScan,
                                unsigned scanCount, std::span<const uint8_t> dib, std::size_t bitsOffset,
                                unsigned usage) = 0;
  // Threads that draw the large pictures of the two calls above with this context, in bands of
  // the target's rows (null, as at first: the calling thread alone); they must outlive the
  // setting. The result is the same pixels either way.
  virtual void DrawWith(BandThreads* threads) = 0;
  // Gives the previous mode, or 0 (no change) for an unknown one.
  virtual int SetStretchBltMode(int mode) = 0;

  // Palettes: every context starts with DefaultPalette(). SelectPalette gives the previous
  // palette, or null (and no change) when `palette` is null. RealizePalette gives the number of
  // entries realized. The screen is true colour, so these are bookkeeping.
  virtual Palette* SelectPalette(Palette* palette, bool forceBackground) = 0;
  virtual unsigned RealizePalette() = 0;
  // The colour the device shows for `color`: itself on a true-colour device. A palette index
  // (0x01000000 | i) gives entry i of the selected palette.
  virtual COLORREF GetNearestColor(COLORREF color) = 0;
  // BITSPIXEL (32 here) and PLANES (1); 0 for what the raster does not describe.
  virtual int GetDeviceCaps(int index) = 0;

  // Writes `bitmap`'s pixels into the DIB whose information header is at offset 0 of `dib`
  // (8, 24 or 32 bits per pixel, uncompressed): rows [firstScan, firstScan + scanCount),
  // counted from the bottom of a bottom-up DIB, at `bitsOffset`. An 8-bit DIB gets a 256-entry
  // colour table from this context's palette, and each pixel the nearest entry. Parts of the
  // DIB beyond the bitmap are black. Gives the rows written; 0, with nothing written, when
  // the header is not one of these or the rows would run past the block.
  virtual int GetDIBits(const Bitmap& bitmap, unsigned firstScan, unsigned scanCount, std::span<uint8_t> dib,
                        std::size_t bitsOffset, unsigned usage) = 0;

  // Text. Every context starts with DefaultFont(), black text, an opaque white background.
  // Selecting a font gives the one selected before.
  virtual Font* SelectObject(Font& font) = 0;
  // TRANSPARENT or OPAQUE; gives the previous mode, or 0 (no change) for another value.
  virtual int SetBkMode(int mode) = 0;
  virtual COLORREF SetBkColor(COLORREF color) = 0;
  virtual COLORREF SetTextColor(COLORREF color) = 0;
  // Draws UTF-8 text with its cell's top left corner at (x, y), in the selected font and text
  // colour; in OPAQUE mode the cell is first filled with the background colour.
  virtual bool TextOut(int x, int y, std::string_view text) = 0;
  // The advance width of the text and the font's cell height.
  virtual SIZE GetTextExtent(std::string_view text) = 0;

  // Lines. Every context starts with the black stock pen at (0, 0). Selecting a pen gives the
  // one selected before. MoveTo sets the position; LineTo draws from the position to (x, y),
  // that end point excluded, and moves there.
  virtual Pen* SelectObject(Pen& pen) = 0;
  virtual bool MoveTo(int x, int y) = 0;
  virtual bool LineTo(int x, int y) = 0;
};

inline bool BitBlt(DeviceContext& target, int x, int y, int width, int height, DeviceContext& source, int sourceX,
                   int sourceY, uint32_t rop) {
  return target.BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

inline bool PatBlt(DeviceContext& target, int x, int y, int width, int height, uint32_t rop) {
  return target.PatBlt(x, y, width, height, rop);
}

inline std::unique_ptr<DeviceContext> CreateCompatibleDC(DeviceContext& dc) { return dc.CreateCompatibleDC(); }

inline std::unique_ptr<Bitmap> CreateCompatibleBitmap(DeviceContext& dc, int width, int height) {
  return dc.CreateCompatibleBitmap(width, height);
}

inline Bitmap* SelectObject(DeviceContext& dc, Bitmap& bitmap) { return dc.SelectObject(bitmap); }

inline int StretchDIBits(DeviceContext& dc, int x, int y, int width, int height, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, std::span<const uint8_t> dib, std::size_t bitsOffset,
                         unsigned usage, uint32_t rop) {
  return dc.StretchDIBits(x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, dib, bitsOffset, usage,
                          rop);
}

inline int SetDIBitsToDevice(DeviceContext& dc, int x, int y, int width, int height, int sourceX, int sourceY,
                             unsigned firstScan, unsigned scanCount, std::span<const uint8_t> dib,
                             std::size_t bitsOffset, unsigned usage) {
  return dc.SetDIBitsToDevice(x, y, width, height, sourceX, sourceY, firstScan, scanCount, dib, bitsOffset, usage);
}

inline int SetStretchBltMode(DeviceContext& dc, int mode) { return dc.SetStretchBltMode(mode); }

inline Palette* SelectPalette(DeviceContext& dc, Palette* palette, bool forceBackground) {
  return dc.SelectPalette(palette, forceBackground);
}

inline unsigned RealizePalette(DeviceContext& dc) { return dc.RealizePalette(); }

inline COLORREF GetNearestColor(DeviceContext& dc, COLORREF color) { return dc.GetNearestColor(color); }

inline int GetDeviceCaps(DeviceContext& dc, int index) { return dc.GetDeviceCaps(index); }

inline int GetDIBits(DeviceContext& dc, const Bitmap& bitmap, unsigned firstScan, unsigned scanCount,
                     std::span<uint8_t> dib, std::size_t bitsOffset, unsigned usage) {
  return dc.GetDIBits(bitmap, firstScan, scanCount, dib, bitsOffset, usage);
}

inline Font* SelectObject(DeviceContext& dc, Font& font) { return dc.SelectObject(font); }

inline int SetBkMode(DeviceContext& dc, int mode) { return dc.SetBkMode(mode); }

inline COLORREF SetBkColor(DeviceContext& dc, COLORREF color) { return dc.SetBkColor(color); }

inline COLORREF SetTextColor(DeviceContext& dc, COLORREF color) { return dc.SetTextColor(color); }

inline bool TextOut(DeviceContext& dc, int x, int y, std::string_view text) { return dc.TextOut(x, y, text); }

inline SIZE GetTextExtent(DeviceContext& dc, std::string_view text) { return dc.GetTextExtent(text); }

inline Pen* SelectObject(DeviceContext& dc, Pen& pen) { return dc.SelectObject(pen); }

inline bool MoveTo(DeviceContext& dc, int x, int y) { return dc.MoveTo(x, y); }

inline bool LineTo(DeviceContext& dc, int x, int y) { return dc.LineTo(x, y); }

// Objects are owned by unique_ptr; this releases one under its Windows name.
template <typename Object>
void DeleteObject(std::unique_ptr<Object>& object) {
  object.reset();
}
