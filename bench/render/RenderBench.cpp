// Drawing one large picture into a full-HD area through the memory path, against the plain
// copy of a frame of that size (the floor any drawing of the area pays) and against Qt's
// drawImage doing the same work: a black area, the picture shrunk into it nearest-neighbour.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <vector>

#include "decode/PackedDib.h"
#include "display/render/Renderer.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

constexpr int FrameW = 1920;
constexpr int FrameH = 1080;
constexpr int PictureW = 4000;
constexpr int PictureH = 3000;

PackedDib makePicture(int bitCount) {
  const int colors = bitCount == 8 ? 256 : 0;
  const std::size_t stride = ((static_cast<std::size_t>(PictureW) * bitCount + 31) / 32) * 4;
  const std::size_t bitsOffset = sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD);
  PackedDib dib = PackedDib::Allocate(static_cast<int64_t>(bitsOffset + stride * PictureH));
  uint8_t* block = dib.lock().data();
  const BITMAPINFOHEADER header = InfoHeader(PictureW, PictureH, static_cast<uint16_t>(bitCount));
  WriteStruct(block, header);
  for (int i = 0; i < colors; ++i)
    WriteStruct(block + sizeof header + i * sizeof(RGBQUAD),
                RGBQUAD{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0});
  for (std::size_t i = bitsOffset; i < dib.size(); ++i) block[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
  return dib;
}

// A window with effects whose effect does nothing: what is timed is the drawing into memory.
struct DrawOnlyCalls : RenderCalls {
  bool HasEffectList() const override { return true; }
  int ChooseEffect() override { return 0; }
  Steps<> RunEffect(int, DeviceContext&, int, int, DeviceContext&, int, int) override { return {}; }
  void DrawCaption(DeviceContext&, int, int, int, int, int, int, int) override {}
};

void renderPicture(benchmark::State& run, int bitCount) {
  PackedDib dib = makePicture(bitCount);
  Bitmap screen(FrameW, FrameH);
  SurfaceDC window(screen, nullptr);
  RenderState state;
  DrawOnlyCalls calls;
  for (auto _ : run) {
    RenderPicture(state, calls, window, 0, 0, dib, FrameW, FrameH);
    benchmark::DoNotOptimize(state.RepaintBitmap->bits());
  }
  run.SetBytesProcessed(run.iterations() * int64_t{FrameW} * FrameH * 4);
}

void BM_PlainFrameCopy(benchmark::State& run) {
  std::vector<uint32_t> from(std::size_t{FrameW} * FrameH, 0x123456), to(from.size());
  for (auto _ : run) {
    for (int y = 0; y < FrameH; ++y)
      std::memcpy(to.data() + std::size_t{FrameW} * y, from.data() + std::size_t{FrameW} * y, FrameW * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  run.SetBytesProcessed(run.iterations() * int64_t{FrameW} * FrameH * 4);
}

void BM_QtDrawImage24Bit(benchmark::State& run) {
  QImage picture(PictureW, PictureH, QImage::Format_RGB888);
  for (int y = 0; y < PictureH; ++y)
    for (int x = 0; x < PictureW * 3; ++x)
      picture.scanLine(y)[x] = static_cast<uint8_t>((y * PictureW * 3 + x) * 2654435761u >> 24);
  const int shownW = FrameH * PictureW / PictureH;
  const QRect place((FrameW - shownW) / 2, 0, shownW, FrameH);
  for (auto _ : run) {
    QImage area(FrameW, FrameH, QImage::Format_RGB32);
    area.fill(Qt::black);
    QPainter painter(&area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(place, picture);
    painter.end();
    benchmark::DoNotOptimize(area.constBits());
  }
  run.SetBytesProcessed(run.iterations() * int64_t{FrameW} * FrameH * 4);
}

void BM_Render24BitPicture(benchmark::State& run) { renderPicture(run, 24); }
void BM_Render8BitPicture(benchmark::State& run) { renderPicture(run, 8); }

}  // namespace

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtDrawImage24Bit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render24BitPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render8BitPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
