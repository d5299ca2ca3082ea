// Drawing one large picture into a full-HD area through the memory path, against the plain
// copy of a frame of that size (the floor any drawing of the area pays), against Qt's drawImage
// doing the same work (the bars blacked, the picture shrunk into the rest nearest-neighbour, into
// an image kept from one drawing to the next as ours is), and against the memory's own limit: the
// bytes the drawing must touch at the rate of one large memcpy. Each is timed warm (the same work
// again, its memory still cached) and cold (the caches emptied before each drawing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "decode/PackedDib.h"
#include "display/render/Renderer.h"
#include "platform/gdi/BandThreads.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

constexpr int FrameW = 1920;
constexpr int FrameH = 1080;
constexpr int PictureW = 4000;
constexpr int PictureH = 3000;
constexpr int ShownW = FrameH * PictureW / PictureH;  // the picture's width on the frame: bars left and right
constexpr int64_t FrameBytes = int64_t{FrameW} * FrameH * 4;
constexpr std::size_t CacheLine = 64;

// Reads a block three times the size of the last-level cache, so that whatever was cached before
// has left it. Reads only: the cache is left holding nothing that must be written back.
class CacheEmptier {
 public:
  CacheEmptier() {
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    block_.assign(3 * static_cast<std::size_t>(cache > 0 ? cache : 64L << 20), 1);
  }
  void operator()() {
    uint64_t sum = 0;
    for (std::size_t i = 0; i < block_.size(); i += CacheLine) sum += block_[i];
    benchmark::DoNotOptimize(sum);
  }

 private:
  std::vector<uint8_t> block_;
};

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

// The bytes a nearest-pixel shrink of the 24-bit picture onto the frame must touch: the cache
// lines of its rows that hold a sampled pixel, and the whole frame written once (bars included).
int64_t bytesTheDrawingTouches(const PackedDib& dib) {
  const std::size_t stride = (static_cast<std::size_t>(PictureW) * 3 + 3) / 4 * 4;
  const auto bits = reinterpret_cast<std::uintptr_t>(dib.lock().data()) + sizeof(BITMAPINFOHEADER);
  std::set<int> rows;
  for (int j = 0; j < FrameH; ++j) rows.insert(PictureH - 1 - (2 * j + 1) * PictureH / (2 * FrameH));  // bottom-up
  int64_t lines = 0;
  for (const int row : rows) {
    std::set<std::uintptr_t> touched;
    for (int i = 0; i < ShownW; ++i) {
      const std::uintptr_t pixel =
          bits + row * stride + 3 * static_cast<std::size_t>((2 * i + 1) * PictureW / (2 * ShownW));
      touched.insert(pixel / CacheLine);
      touched.insert((pixel + 2) / CacheLine);
    }
    lines += static_cast<int64_t>(touched.size());
  }
  return lines * static_cast<int64_t>(CacheLine) + FrameBytes;
}

// A window with effects whose effect does nothing: what is timed is the drawing into memory.
struct DrawOnlyCalls : RenderCalls {
  bool HasEffectList() const override { return true; }
  int ChooseEffect() override { return 0; }
  Steps<> RunEffect(int, DeviceContext&, int, int, DeviceContext&, int, int) override { return {}; }
  void DrawCaption(DeviceContext&, int, int, int, int, int, int, int) override {}
};

// `oneThread` draws in this thread alone, otherwise as the program does.
void renderPicture(benchmark::State& run, int bitCount, bool cold, bool oneThread = false) {
  PackedDib dib = makePicture(bitCount);
  Bitmap screen(FrameW, FrameH);
  SurfaceDC window(screen, nullptr);
  RenderState state;
  if (oneThread) state.DrawingThreads = std::make_unique<BandThreads>(0);
  DrawOnlyCalls calls;
  CacheEmptier emptyCaches;
  for (auto _ : run) {
    if (cold) {
      run.PauseTiming();
      emptyCaches();
      run.ResumeTiming();
    }
    RenderPicture(state, calls, window, 0, 0, dib, FrameW, FrameH);
    benchmark::DoNotOptimize(state.RepaintBitmap->bits());
  }
  run.SetBytesProcessed(run.iterations() * FrameBytes);
  if (bitCount == 24) run.counters["touched_bytes"] = static_cast<double>(bytesTheDrawingTouches(dib));
}

void copyFrame(benchmark::State& run, bool cold) {
  std::vector<uint32_t> from(std::size_t{FrameW} * FrameH, 0x123456), to(from.size());
  CacheEmptier emptyCaches;
  for (auto _ : run) {
    if (cold) {
      run.PauseTiming();
      emptyCaches();
      run.ResumeTiming();
    }
    for (int y = 0; y < FrameH; ++y)
      std::memcpy(to.data() + std::size_t{FrameW} * y, from.data() + std::size_t{FrameW} * y, FrameW * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  run.SetBytesProcessed(run.iterations() * FrameBytes);
}

void BM_PlainFrameCopy(benchmark::State& run) { copyFrame(run, false); }
void BM_PlainFrameCopyCold(benchmark::State& run) { copyFrame(run, true); }

// One memcpy far larger than the caches: the memory's rate, in bytes read and written per second
// (the `moved_bytes` of an iteration over its time).
void BM_LargeMemcpy(benchmark::State& run) {
  constexpr std::size_t Size = std::size_t{256} << 20;
  std::vector<uint8_t> from(Size, 1), to(Size, 2);
  for (auto _ : run) {
    std::memcpy(to.data(), from.data(), Size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  run.counters["moved_bytes"] = 2.0 * Size;
}

void BM_QtDrawImage24Bit(benchmark::State& run) {
  QImage picture(PictureW, PictureH, QImage::Format_RGB888);
  for (int y = 0; y < PictureH; ++y)
    for (int x = 0; x < PictureW * 3; ++x)
      picture.scanLine(y)[x] = static_cast<uint8_t>((y * PictureW * 3 + x) * 2654435761u >> 24);
  const QRect place((FrameW - ShownW) / 2, 0, ShownW, FrameH);
  QImage area(FrameW, FrameH, QImage::Format_RGB32);
  for (auto _ : run) {
    QPainter painter(&area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(0, 0, place.left(), FrameH, Qt::black);
    painter.fillRect(place.right() + 1, 0, FrameW - place.right() - 1, FrameH, Qt::black);
    painter.drawImage(place, picture);
    painter.end();
    benchmark::DoNotOptimize(area.constBits());
  }
  run.SetBytesProcessed(run.iterations() * FrameBytes);
}

// What the drawing's threads cost: kept by the window, they start once; each large drawing then
// wakes them and waits for the bands they took. Timed: a drawing of bands that do nothing.
void BM_StartingThreads(benchmark::State& run) {
  BandThreads threads;
  const std::size_t bands = threads.bandsFor(FrameH, FrameBytes);
  for (auto _ : run) threads.run(bands, [](std::size_t band) { benchmark::DoNotOptimize(band); });
}

// Starting and stopping the threads themselves, as a window does once.
void BM_StartingThreadsOnce(benchmark::State& run) {
  for (auto _ : run) BandThreads threads;
}

void BM_Render24BitPicture(benchmark::State& run) { renderPicture(run, 24, false); }
void BM_Render24BitPictureCold(benchmark::State& run) { renderPicture(run, 24, true); }
void BM_Render24BitPictureOneThread(benchmark::State& run) { renderPicture(run, 24, false, true); }
void BM_Render24BitPictureColdOneThread(benchmark::State& run) { renderPicture(run, 24, true, true); }
void BM_Render8BitPicture(benchmark::State& run) { renderPicture(run, 8, false); }

}  // namespace

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
// The cold runs empty the caches before each iteration, untimed: a fixed count keeps them short.
constexpr int ColdIterations = 200;
BENCHMARK(BM_PlainFrameCopyCold)->Unit(benchmark::kMillisecond)->Iterations(ColdIterations);
BENCHMARK(BM_LargeMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtDrawImage24Bit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartingThreads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartingThreadsOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render24BitPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render24BitPictureCold)->Unit(benchmark::kMillisecond)->Iterations(ColdIterations);
BENCHMARK(BM_Render24BitPictureOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render24BitPictureColdOneThread)->Unit(benchmark::kMillisecond)->Iterations(ColdIterations);
BENCHMARK(BM_Render8BitPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
