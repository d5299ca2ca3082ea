// Decode throughput of the three readers against their peers on the same files, in
// megapixels per second, each pair under the same memory conditions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <jpeglib.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Pictures.h"
#include "bench/common/JpegEntropyPass.h"
#include "decode/BitmapFile.h"
#include "decode/GifDecoder.h"
#include "decode/JpegLoader.h"
#include "platform/system/FileStream.h"
#include "platform/system/HeapBytes.h"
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

// The memory a row's decodes write their picture into, the same for ours and its peer: under
// Kept both reuse the block of the decode before (ours through the kept blocks, the peer through
// one buffer of its own); under Fresh both take new pages from the system for every picture and
// give them back within the timed decode.
enum class Memory { Kept, Fresh };

class PictureMemory {
 public:
  // The memory condition is the row's argument `index`.
  PictureMemory(const benchmark::State& state, int index)
      : memory_(state.range(index) != 0 ? Memory::Fresh : Memory::Kept) {
    ReleaseKeptBytes();
  }
  PictureMemory(const PictureMemory&) = delete;
  PictureMemory& operator=(const PictureMemory&) = delete;
  ~PictureMemory() { ReleaseKeptBytes(); }

  // The peer's block of `size` bytes, left uninitialised as ours is.
  uint8_t* peerBlock(std::size_t size) {
    if (!peer_ || size > peerSize_) {
      peer_.reset(static_cast<uint8_t*>(std::malloc(size)));
      peerSize_ = size;
    }
    return peer_.get();
  }

  // Once every decode has let go of its picture: under Fresh every block goes back to the system,
  // the heap's free pages too, which the allocator would otherwise keep for a picture that its
  // sliding threshold no longer maps for itself.
  void decodeDone() {
    if (memory_ == Memory::Kept) return;
    ReleaseKeptBytes();
    peer_.reset();
    malloc_trim(0);
  }

  // One untimed decode before the timed ones, so that under Kept the first timed decode finds the
  // block that the program's second picture of that size would.
  template <typename Decode>
  void time(benchmark::State& state, const Decode& decode) {
    decode();
    decodeDone();
    for (auto _ : state) {
      decode();
      decodeDone();
    }
  }

 private:
  Memory memory_;
  std::unique_ptr<uint8_t, decltype(&std::free)> peer_{nullptr, &std::free};
  std::size_t peerSize_ = 0;
};

std::size_t paddedStride(std::size_t rowBytes) { return (rowBytes + 3) & ~std::size_t{3}; }

void GifOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  PictureMemory memory(state, 2);
  memory.time(state, [&] {
    const ShowStepScope step;
    PackedDib dib = LoadGifFile(p.gif).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  });
  countPixels(state, p);
}

// giflib reading the first image line by line into bottom-up rows padded to 4 bytes, as ours
// lays them out.
void GifPeer(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  PictureMemory memory(state, 2);
  memory.time(state, [&] {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(p.gif.c_str(), &error);
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (gif && DGifGetRecordType(gif, &record) == GIF_OK && record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* extension = nullptr;
      DGifGetExtension(gif, &code, &extension);
      while (extension) DGifGetExtensionNext(gif, &extension);
    }
    if (!gif || record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK || gif->Image.Interlace) {
      if (gif) DGifCloseFile(gif, &error);
      state.SkipWithError("no picture");
      return;
    }
    const int width = gif->Image.Width, height = gif->Image.Height;
    const std::size_t stride = paddedStride(std::size_t(width));
    uint8_t* pixels = memory.peerBlock(stride * std::size_t(height));
    for (int y = height - 1; y >= 0; --y) DGifGetLine(gif, pixels + stride * std::size_t(y), width);
    benchmark::DoNotOptimize(pixels);
    DGifCloseFile(gif, &error);
  });
  countPixels(state, p);
}

void JpegOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  const ScreenColours screen = state.range(2) != 0 ? ScreenColours::Palette : ScreenColours::TrueColour;
  PictureMemory memory(state, 3);
  memory.time(state, [&] {
    const ShowStepScope step;
    PackedDib dib = LoadJpegFile(p.jpeg, {.screen = screen}).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  });
  countPixels(state, p);
}

// The JPEG library alone with the loader's parameters, decoding into bottom-up rows.
void JpegPeerBare(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  PictureMemory memory(state, 3);
  memory.time(state, [&] {
    const FileStream file = OpenEntryStream(p.jpeg);
    if (!file) {
      state.SkipWithError("no picture");
      return;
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
    const std::size_t stride = paddedStride(std::size_t(info.output_width) * std::size_t(info.output_components));
    uint8_t* pixels = memory.peerBlock(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row[1] = {pixels + stride * (info.output_height - 1 - info.output_scanline)};
      jpeg_read_scanlines(&info, row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels);
  });
  countPixels(state, p);
}

// The library's pass over the entropy-coded data alone (bench/common/JpegEntropyPass).
void JpegEntropyPass(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  for (auto _ : state)
    if (!PassOverJpegEntropyData(p.jpeg)) state.SkipWithError("no picture");
  countPixels(state, p);
}

void BmpOurs(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  PictureMemory memory(state, 2);
  memory.time(state, [&] {
    PackedDib dib = ReadBitmapFile(p.bmp).takePicture();
    if (!dib) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(dib.lock().data());
  });
  countPixels(state, p);
}

// The whole file into memory with a single read.
void BmpPeerOneRead(benchmark::State& state) {
  const BenchPictures& p = pictures(state);
  PictureMemory memory(state, 2);
  memory.time(state, [&] {
    const int fd = open(p.bmp.c_str(), O_RDONLY);
    struct stat info {};
    fstat(fd, &info);
    uint8_t* bytes = memory.peerBlock(std::size_t(info.st_size));
    if (read(fd, bytes, std::size_t(info.st_size)) != info.st_size) state.SkipWithError("short read");
    close(fd);
    benchmark::DoNotOptimize(bytes);
  });
  countPixels(state, p);
}

constexpr std::pair<int, int> Sizes[] = {{640, 480}, {1920, 1080}, {4000, 3000}};

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"", "", "fresh"});
  for (int fresh : {0, 1})
    for (const auto& [w, h] : Sizes) b->Args({w, h, fresh});
}

void sizesAndModes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"", "", "palette", "fresh"});
  for (int fresh : {0, 1})
    for (int palette : {0, 1})
      for (const auto& [w, h] : Sizes) b->Args({w, h, palette, fresh});
}

}  // namespace

BENCHMARK(GifOurs)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(GifPeer)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegOurs)->Apply(sizesAndModes)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegPeerBare)->Apply(sizesAndModes)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegEntropyPass)->Args({640, 480})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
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
