// Decode throughput of the three readers against their peers on the same files, in
// megapixels per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Pictures.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/JpegLoader.h"
#include "platform/system/FileStream.h"
#include "platform/ui/GuiSession.h"
#include "platform/ui/MessageQueue.h"

namespace {

const BenchPictures& pictures(const benchmark::State& state) {
  return PicturesOfSize(int(state.range(0)), int(state.range(1)));
}

void countPixels(benchmark::State& state, const BenchPictures& p) {
  state.counters["MP/s"] =
      benchmark::Counter(double(p.width) * p.height * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void GifOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    const ShowStepScope step;
    PackedDib dib = LoadGifFile(p.gif).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  }
  countPixels(state, p);
}

void GifPeerSlurp(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(p.gif.c_str(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) {
      if (gif) DGifCloseFile(gif, &error);
      state.SkipWithError("no picture");
      break;
    }
    benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
    DGifCloseFile(gif, &error);
  }
  countPixels(state, p);
}

void JpegOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    const ShowStepScope step;
    const ScreenColours screen = state.range(2) != 0 ? ScreenColours::Palette : ScreenColours::TrueColour;
    PackedDib dib = LoadJpegFile(p.jpeg, {.screen = screen}).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  }
  countPixels(state, p);
}

// The JPEG library alone with the loader's parameters, decoding into one buffer.
void JpegPeerBare(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    const FileStream file = OpenEntryStream(p.jpeg);
    if (!file) {
      state.SkipWithError("no picture");
      break;
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGR;
    if (state.range(2)) {
      info.quantize_colors = TRUE;
      info.desired_number_of_colors = 234;
    }
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    const std::size_t stride =
        (std::size_t(info.output_width) * std::size_t(info.output_components) + 3) & ~std::size_t{3};
    const std::unique_ptr<JSAMPLE[]> pixels(new JSAMPLE[stride * info.output_height]);  // left uninitialised
    while (info.output_scanline < info.output_height) {
      JSAMPROW row[1] = {pixels.get() + stride * (info.output_height - 1 - info.output_scanline)};
      jpeg_read_scanlines(&info, row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.get());
  }
  countPixels(state, p);
}

void BmpOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    PackedDib dib = ReadBitmapFile(p.bmp).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  }
  countPixels(state, p);
}

// The whole file into memory with a single read.
void BmpPeerOneRead(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state) {
    const int fd = open(p.bmp.c_str(), O_RDONLY);
    struct stat info {};
    fstat(fd, &info);
    std::unique_ptr<char, decltype(&std::free)> bytes(static_cast<char*>(std::malloc(std::size_t(info.st_size))),
                                                      &std::free);
    if (read(fd, bytes.get(), std::size_t(info.st_size)) != info.st_size) state.SkipWithError("short read");
    close(fd);
    benchmark::DoNotOptimize(bytes.get());
  }
  countPixels(state, p);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (const auto& [w, h] : {std::pair{640, 480}, {1920, 1080}, {4000, 3000}}) b->Args({w, h});
}

void sizesAndModes(benchmark::internal::Benchmark* b) {
  for (int palette : {0, 1})
    for (const auto& [w, h] : {std::pair{640, 480}, {1920, 1080}, {4000, 3000}}) b->Args({w, h, palette});
}

}  // namespace

BENCHMARK(GifOurs)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(GifPeerSlurp)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegOurs)->Apply(sizesAndModes)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegPeerBare)->Apply(sizesAndModes)->Unit(benchmark::kMillisecond);
BENCHMARK(BmpOurs)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BmpPeerOneRead)->Apply(sizes)->Unit(benchmark::kMillisecond);

// With --with-application the readers run as in the program, beside a GUI application and inside
// a show step: each row's input check can then look at the event system, and JpegOurs against a
// run without the flag gives the checks' share of a decode.
int main(int argc, char** argv) {
  std::unique_ptr<GuiSession> session;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--with-application") continue;
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    session = std::make_unique<GuiSession>(argc, argv);
    break;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
