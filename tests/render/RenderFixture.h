#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "decode/PackedDib.h"
#include "display/render/RenderState.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/SurfaceDC.h"

// A picture built in memory: an information header, `colors` as its table, bottom-up rows.
// `pixel(x, y)` gives the colour index (up to 8 bits) or 0xRRGGBB (24 bits) of the pixel x
// columns from the left and y rows from the top.
PackedDib MakeDib(int width, int height, int bitCount, const std::vector<uint32_t>& colors,
                  const std::function<uint32_t(int x, int y)>& pixel);

// A picture of one colour: 8 bits with that colour as entry 1, or 24 bits.
PackedDib SolidDib(int width, int height, int bitCount, uint32_t rgb);

// The colour 0xRRGGBB of pixel (x, y), counted from the top, of a locked 24-bit bottom-up
// picture behind a 40-byte header.
uint32_t Pixel24(const uint8_t* block, int x, int y);

// The smallest rectangle holding every pixel that is not black; empty for an all-black bitmap.
RECT PaintedBounds(const Bitmap& bitmap);

// The smallest rectangle holding every pixel of colour `rgb`; empty when there is none.
RECT BoundsOf(const Bitmap& bitmap, uint32_t rgb);

// A window's surface seen through a recording context named "window".
struct RecordedWindow {
  explicit RecordedWindow(int width = 700, int height = 520);

  Bitmap surface;
  SurfaceDC raster;
  DcLog log;
  RecordingDC dc;

  // The calls made on one context ("window", "memory 1", …), described, in order.
  std::vector<std::string> callsOn(const std::string& dcName) const;
};

// The window side of the renderer: records the captions and effects asked for; an effect is
// one copy of the whole memory picture onto the window.
struct FakeCalls : RenderCalls {
  struct Caption {
    std::string dc;
    int width, height, weight, shadow, divisor, offsetX, offsetY;
    bool operator==(const Caption&) const = default;
  };
  struct Effect {
    int effect;
    std::string memory;
    int width, height, x, y;
    bool operator==(const Effect&) const = default;
  };

  bool effectList = true;
  std::vector<Caption> captions;
  std::vector<Effect> effects;

  bool HasEffectList() const override { return effectList; }
  int ChooseEffect() override { return 5; }
  Steps<> RunEffect(int effect, DeviceContext& memory, int width, int height, DeviceContext& window, int x,
                    int y) override;
  void DrawCaption(DeviceContext& dc, int width, int height, int weight, int shadow, int divisor, int offsetX,
                   int offsetY) override;
};
