/*
 * Builds packed bitmaps in memory for tests and measures what was drawn on a surface. MakeDib lays
 * header, colour table and rows into one block; SolidDib is a shorthand over it, and Pixel24 reads
 * the 24-bit form back with the same row size and order. The two bounds functions share one scan
 * and differ only in their test. RecordedWindow and FakeCalls note what a renderer does, and the
 * fake effect really copies pixels, so a test can compare both the calls and the picture.
 */
#include "RenderFixture.h"

#include <algorithm>
#include <climits>

namespace {

std::string nameOf(DeviceContext& dc) {
  const auto* recorded = dynamic_cast<const RecordingDC*>(&dc);
  return recorded ? recorded->name() : "?";
}

// Starts inverted so that the first hit sets all four sides. Right and bottom are exclusive: a
// single hit at (3, 4) gives {3, 4, 4, 5}. Without a hit the result is RECT{}, which tests can
// compare directly.
RECT boundsWhere(const Bitmap& bitmap, const std::function<bool(uint32_t pixel)>& counts) {
  RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      if (counts(bitmap.pixel(x, y))) {
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x + 1);
        bounds.bottom = std::max(bounds.bottom, y + 1);
      }
  return bounds.empty() ? RECT{} : bounds;
}

}  // namespace

PackedDib MakeDib(int width, int height, int bitCount, const std::vector<uint32_t>& colors,
                  const std::function<uint32_t(int x, int y)>& pixel) {
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
  // bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  const std::size_t bitsOffset = sizeof(BITMAPINFOHEADER) + colors.size() * sizeof(RGBQUAD);
  PackedDib dib = PackedDib::Allocate(static_cast<int64_t>(bitsOffset + stride * height));
  uint8_t* block = dib.lock().data();

  BITMAPINFOHEADER header = InfoHeader(width, height, static_cast<uint16_t>(bitCount));
  header.biClrUsed = static_cast<uint32_t>(colors.size());
  WriteStruct(block, header);
  // Colours come as 0xRRGGBB but a table entry starts with blue, so the low byte goes first.
  for (std::size_t i = 0; i < colors.size(); ++i)
    WriteStruct(block + sizeof header + i * sizeof(RGBQUAD),
                RGBQUAD{static_cast<uint8_t>(colors[i]), static_cast<uint8_t>(colors[i] >> 8),
                        static_cast<uint8_t>(colors[i] >> 16), 0});

  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so y = 0 is written to the last one.
    uint8_t* row = block + bitsOffset + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const uint32_t value = pixel(x, y);
      if (bitCount == 24) {
        row[3 * x] = static_cast<uint8_t>(value);
        row[3 * x + 1] = static_cast<uint8_t>(value >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(value >> 16);
      } else {
        const int perByte = 8 / bitCount;
        // The leftmost pixel takes the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0. Neighbours are merged by OR, so an index must fit in bitCount bits.
        const int shift = 8 - bitCount * (x % perByte + 1);
        row[x / perByte] |= static_cast<uint8_t>(value << shift);
      }
    }
  }
  return dib;
}

PackedDib SolidDib(int width, int height, int bitCount, uint32_t rgb) {
  if (bitCount == 24) return MakeDib(width, height, 24, {}, [rgb](int, int) { return rgb; });
  // Entry 0 stays black and every pixel uses entry 1, so the table always has two colours.
  return MakeDib(width, height, bitCount, {0x000000, rgb}, [](int, int) { return 1u; });
}

uint32_t Pixel24(const uint8_t* block, int x, int y) {
  const auto header = ReadStruct<BITMAPINFOHEADER>(block);
  const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
  const uint8_t* p = block + sizeof header + stride * static_cast<std::size_t>(header.biHeight - 1 - y) + 3 * x;
  return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

RECT PaintedBounds(const Bitmap& bitmap) {
  return boundsWhere(bitmap, [](uint32_t pixel) { return pixel != 0; });
}

RECT BoundsOf(const Bitmap& bitmap, uint32_t rgb) {
  return boundsWhere(bitmap, [rgb](uint32_t pixel) { return pixel == rgb; });
}

// The fields are initialised in the order the struct declares them; raster needs surface, and dc
// needs raster and log.
RecordedWindow::RecordedWindow(int width, int height)
    : surface(width, height), raster(surface, nullptr), dc(raster, log, "window") {}

std::vector<std::string> RecordedWindow::callsOn(const std::string& dcName) const {
  std::vector<std::string> described;
  for (const DcCall& call : log.calls)
    if (call.dc == dcName) described.push_back(call.describe());
  return described;
}

Steps<> FakeCalls::RunEffect(int effect, DeviceContext& memory, int width, int height, DeviceContext& window, int x,
                             int y) {
  effects.push_back({effect, nameOf(memory), width, height, x, y});
  BitBlt(window, x, y, width, height, memory, 0, 0, SRCCOPY);
  return {};
}

void FakeCalls::DrawCaption(DeviceContext& dc, int width, int height, int weight, int shadow, int divisor, int offsetX,
                            int offsetY) {
  captions.push_back({nameOf(dc), width, height, weight, shadow, divisor, offsetX, offsetY});
}
