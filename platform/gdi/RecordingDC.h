#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/DeviceContext.h"

// One call made on a recording context, with its arguments in the order of the call.
struct DcCall {
  std::string dc;    // the recording context's name ("window", "memory 1", …)
  std::string name;  // the call's Windows name
  std::vector<int64_t> args;
  std::string text;                // TextOut's text; for BitBlt the source context's name
  bool readOutsideSource = false;  // a BitBlt whose source rectangle leaves the source's bitmap

  // "window BitBlt(0, 0, 640, 480, memory 1, 0, 0, 13369376)", for failure messages.
  std::string describe() const;
};

// The log shared by a recording context and the memory contexts made compatible with it, so
// that one list shows the order of every call. Tests can also make the compatible contexts or
// bitmaps fail, to reach the paths a lack of memory takes.
struct DcLog {
  std::vector<DcCall> calls;
  bool refuseCompatibleDC = false;
  bool refuseCompatibleBitmap = false;
  int bitsPerPixel = 0;    // when not 0, the depth the contexts claim (8 plays a palette screen)
  int memoryContexts = 0;  // how many have been made, to name the next one

  std::vector<DcCall> named(std::string_view name) const;
};

// Logs every call with its arguments, then forwards it to a real context and gives its result.
class RecordingDC final : public DeviceContext {
 public:
  RecordingDC(DeviceContext& inner, DcLog& log, std::string name = "window");
  RecordingDC(std::unique_ptr<DeviceContext> inner, DcLog& log, std::string name);

  const std::string& name() const { return name_; }
  DeviceContext& inner() { return inner_; }

  bool BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY,
              uint32_t rop) override;
  bool PatBlt(int x, int y, int width, int height, uint32_t rop) override;
  Bitmap* surface() override { return inner_.surface(); }
  std::unique_ptr<DeviceContext> CreateCompatibleDC() override;
  std::unique_ptr<Bitmap> CreateCompatibleBitmap(int width, int height) override;
  Bitmap* SelectObject(Bitmap& bitmap) override;
  // Logged with the block's size and bits offset in place of the DIB.
  int StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                    std::span<const uint8_t> dib, std::size_t bitsOffset, unsigned usage, uint32_t rop) override;
  int SetDIBitsToDevice(int x, int y, int width, int height, int sourceX, int sourceY, unsigned firstScan,
                        unsigned scanCount, std::span<const uint8_t> dib, std::size_t bitsOffset,
                        unsigned usage) override;
  int SetStretchBltMode(int mode) override;
  // Not logged: how the pixels are drawn, not what.
  void DrawWith(BandThreads* threads) override;
  // Logged with the palette's entry count.
  Palette* SelectPalette(Palette* palette, bool forceBackground) override;
  unsigned RealizePalette() override;
  COLORREF GetNearestColor(COLORREF color) override;
  // Answers DcLog::bitsPerPixel for BITSPIXEL when that is set.
  int GetDeviceCaps(int index) override;
  int GetDIBits(const Bitmap& bitmap, unsigned firstScan, unsigned scanCount, std::span<uint8_t> dib,
                std::size_t bitsOffset, unsigned usage) override;
  // Logged with the font's cell height and weight.
  Font* SelectObject(Font& font) override;
  int SetBkMode(int mode) override;
  COLORREF SetBkColor(COLORREF color) override;
  COLORREF SetTextColor(COLORREF color) override;
  bool TextOut(int x, int y, std::string_view text) override;
  SIZE GetTextExtent(std::string_view text) override;
  // Logged with the pen's colour and width.
  Pen* SelectObject(Pen& pen) override;
  bool MoveTo(int x, int y) override;
  bool LineTo(int x, int y) override;

 private:
  DcCall& record(std::string name, std::vector<int64_t> args, std::string text = {});

  std::unique_ptr<DeviceContext> owned_;
  DeviceContext& inner_;
  DcLog& log_;
  std::string name_;
};
