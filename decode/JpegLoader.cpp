#include "decode/JpegLoader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include <jpeglib.h>

#include "decode/ExifOrientation.h"
#include "decode/InputStopsLoad.h"
#include "decode/JpegFileSource.h"
#include "decode/OrientDib.h"
#include "platform/gdi/DibStride.h"
#include "platform/system/FileStream.h"

namespace {

constexpr int PaletteColors = 234;
constexpr int GreyLevels = 256;
constexpr long LibraryMemoryLimit = PackedDib::MaxSize;
// From this many pixels a picture decodes in two bands of rows on two threads (see LowerBand).
constexpr uint64_t BandedFromPixels = 1'000'000;
// The rows each library call writes: one at a time, the merged upsampler would write every
// other row into a spare one and copy it.
constexpr JDIMENSION RowsPerRead = 16;

struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf catchPoint;
};

[[noreturn]] void exitToCatchPoint(j_common_ptr info) {
  (*info->err->output_message)(info);
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->catchPoint, 1);
}

// Errors and warnings are formatted and dropped: a damaged picture never shows a box.
void formatSilently(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
}

// One decompressor of the file; its errors leave through `errors.catchPoint`.
struct Decompressor {
  FileStream file;
  ErrorManager errors{};
  jpeg_decompress_struct info{};
  bool created = false;

  Decompressor() = default;
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  ~Decompressor() {
    if (created) jpeg_destroy_decompress(&info);
  }

  // Before the catch point is set; the library is started by `create`.
  void prepareErrors() {
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = exitToCatchPoint;
    errors.library.output_message = formatSilently;
  }

  void create() {
    jpeg_create_decompress(&info);
    created = true;
    // The library's whole-picture buffers (progressive files, two-pass quantization) are
    // sized by the header alone; past this bound it refuses the file instead of committing
    // gigabytes for a few forged bytes.
    info.mem->max_memory_to_use = LibraryMemoryLimit;
    UseJpegFileSource(info, file.get());
  }
};

// How the rows come out, chosen once from the header and the options: every decompressor of
// a picture decodes with the same.
struct OutputChoice {
  bool quantize = false;
  unsigned scaleEighths = 8;
};

void chooseOutput(jpeg_decompress_struct& info, const OutputChoice& choice) {
  if (info.out_color_space == JCS_RGB) info.out_color_space = JCS_EXT_BGR;
  if (choice.quantize) {
    info.quantize_colors = TRUE;
    info.desired_number_of_colors = PaletteColors;
  }
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  info.scale_num = choice.scaleEighths;
  info.scale_denom = 8;
}

// Where decoded rows go: the block's bottom-up rows, each padded with zeros.
struct RowTarget {
  uint8_t* firstRowsAt;  // the block's last row, the picture's first
  std::size_t stride;
  std::size_t rowBytes;

  uint8_t* row(JDIMENSION y) const { return firstRowsAt - stride * y; }
};

// Decodes the rows up to `end` straight into their places, a few at a call, asking `stopped`
// before each call. False when it said stop.
template <class Stopped>
bool readRows(jpeg_decompress_struct& info, const RowTarget& target, JDIMENSION end, const Stopped& stopped) {
  JSAMPROW rows[RowsPerRead];
  while (info.output_scanline < end) {
    if (stopped()) return false;
    const JDIMENSION first = info.output_scanline;
    const JDIMENSION count = std::min(RowsPerRead, end - first);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = target.row(first + i);
    const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
    if (target.stride != target.rowBytes)
      for (JDIMENSION i = 0; i < read; ++i) std::memset(rows[i] + target.rowBytes, 0, target.stride - target.rowBytes);
  }
  return true;
}

// The output rows of one iMCU row, the unit the library decodes in.
JDIMENSION rowsPerDecodeUnit(const jpeg_decompress_struct& info) {
#if JPEG_LIB_VERSION >= 70
  return JDIMENSION(info.max_v_samp_factor * info.min_DCT_v_scaled_size);
#else
  return JDIMENSION(info.max_v_samp_factor * info.min_DCT_scaled_size);
#endif
}

// The rows of one call for a pass over rows: whole decode units, so that passing over them reads
// their entropy-coded data alone.
JDIMENSION rowsPerChunk(const jpeg_decompress_struct& info) {
  const JDIMENSION unit = rowsPerDecodeUnit(info);
  return (RowsPerRead + unit - 1) / unit * unit;
}

// Decodes the rows of `chunk` into their places when `taken`, else passes over them; false when
// `stopped` said stop.
template <class Stopped>
bool decodeOrPass(jpeg_decompress_struct& info, const RowTarget& target, JDIMENSION end, bool taken,
                  const Stopped& stopped) {
  if (taken) return readRows(info, target, end, stopped);
  if (stopped()) return false;
  // Rows to the very end need no pass: nothing is decoded after them.
  if (end < info.output_height) jpeg_skip_scanlines(&info, end - info.output_scanline);
  return true;
}

// A large picture's rows in chunks, each taken by the first of two threads to come to it: the
// caller's, which decodes from the top, and one of this band's own, which decodes with a second
// decompressor of the same file. The band's thread passes over the caller's rows reading only
// their entropy-coded data, which takes most of a decode's time (the more, the more a picture is
// reduced), and takes chunks from the first one that leaves both threads as many to decode:
// halfway between the caller's chunk and the last. The caller, come to the band's chunks, passes
// over them and takes any the band has not come to. So the split follows the picture and the
// machine: a band thread that no processor was free for has not come so far, and one the system
// stops holds up at most the chunk it is decoding.
class LowerBand {
 public:
  LowerBand(FileStream file, const OutputChoice& choice, const jpeg_decompress_struct& upper, const RowTarget& target)
      : choice_(choice),
        target_(target),
        width_(upper.output_width),
        height_(upper.output_height),
        components_(upper.output_components),
        chunkRows_(rowsPerChunk(upper)),
        chunks_((height_ + chunkRows_ - 1) / chunkRows_),
        taken_(std::make_unique<std::atomic<bool>[]>(chunks_)) {
    decompressor_.file = std::move(file);
    done_ = std::async(std::launch::async, [this] { return decode(); });
  }
  LowerBand(const LowerBand&) = delete;
  LowerBand& operator=(const LowerBand&) = delete;
  // A band left unfinished (input stopped the load, or the caller's rows failed) stops at its
  // next chunk; it has written into the block by the time this returns.
  ~LowerBand() {
    stop_ = true;
    if (done_.valid()) done_.wait();
  }

  JDIMENSION chunkRows() const { return chunkRows_; }

  // Called by the caller's thread at the first row of each chunk: true when the chunk is the
  // caller's to decode, the band's thread not having come to it.
  bool takeForCaller(JDIMENSION row) {
    callerChunk_.store(row / chunkRows_, std::memory_order_relaxed);
    return take(row / chunkRows_);
  }

  // Whether every chunk has been taken, by either thread.
  bool allTaken() const { return takenCount_.load(std::memory_order_relaxed) == chunks_; }

  // Waits for the band's end, yielding to the system meanwhile as between rows.
  StepFault finish(bool abortOnInput) {
    while (done_.wait_for(std::chrono::microseconds(200)) != std::future_status::ready)
      if (InputStopsLoad(abortOnInput)) return DecodeFault::StoppedByInput;
    return done_.get();
  }

 private:
  bool take(std::size_t chunk) {
    bool open = false;
    if (!taken_[chunk].compare_exchange_strong(open, true)) return false;
    takenCount_.fetch_add(1, std::memory_order_relaxed);
    return true;
  }

  // The catch point of this decompressor's error exit, on the band's thread.
  StepFault decode() {
    decompressor_.prepareErrors();
    if (setjmp(decompressor_.errors.catchPoint)) return DecodeFault::Unreadable;
    return decodeRows();
  }

  [[gnu::noinline]] StepFault decodeRows() {
    jpeg_decompress_struct& info = decompressor_.info;
    decompressor_.create();
    jpeg_read_header(&info, TRUE);
    chooseOutput(info, choice_);
    jpeg_start_decompress(&info);
    // The file changed between the two opens.
    if (info.output_width != width_ || info.output_height != height_ || info.output_components != components_)
      return DecodeFault::Unreadable;
    const auto stopped = [this] { return stop_.load(std::memory_order_relaxed); };
    bool taking = false;
    for (JDIMENSION row = 0; row < height_ && !allTaken(); row += chunkRows_) {
      const std::size_t chunk = row / chunkRows_;
      taking = taking || chunk >= (chunks_ + callerChunk_.load(std::memory_order_relaxed)) / 2;
      if (!decodeOrPass(info, target_, std::min(row + chunkRows_, height_), taking && take(chunk), stopped))
        return std::nullopt;
    }
    return std::nullopt;
  }

  Decompressor decompressor_;
  const OutputChoice choice_;
  const RowTarget target_;
  const JDIMENSION width_, height_;
  const int components_;
  const JDIMENSION chunkRows_;
  const std::size_t chunks_;
  // Whether each chunk has been taken; how many have; the caller's chunk.
  const std::unique_ptr<std::atomic<bool>[]> taken_;
  std::atomic<std::size_t> takenCount_ = 0;
  std::atomic<std::size_t> callerChunk_ = 0;
  std::atomic<bool> stop_ = false;
  std::future<StepFault> done_;
};

struct JpegLoad {
  std::string name;
  const DecodeOptions* options = nullptr;
  Decompressor decompressor;
  PackedDib dib;
  Orientation orientation = Upright;
  // Declared after the block it writes into, so that it has stopped before the block goes.
  std::unique_ptr<LowerBand> lowerBand;
};

// The orientation of the first EXIF block among the saved APP1 segments.
Orientation orientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
    if (marker->marker == JPEG_APP0 + 1) {
      const Orientation orientation = ExifOrientation({marker->data, marker->data_length});
      if (orientation != Upright) return orientation;
    }
  return Upright;
}

// The colour-table entries of the DIB: the quantizer's colours, a grey ramp for an unquantized
// grey picture, none for a 24-bit one.
int tableColors(const jpeg_decompress_struct& info) {
  if (info.quantize_colors) return info.actual_number_of_colors;
  return info.out_color_space == JCS_GRAYSCALE ? GreyLevels : 0;
}

void writeHeaderAndColors(const jpeg_decompress_struct& info, uint8_t* block) {
  const int colors = tableColors(info);
  BITMAPINFOHEADER header =
      InfoHeader(static_cast<int32_t>(info.output_width), static_cast<int32_t>(info.output_height), colors ? 8 : 24);
  header.biClrUsed = static_cast<uint32_t>(colors);
  WriteStruct(block, header);
  // The colour map rows come in output order, blue first; a grey map has one row. Unquantized
  // grey samples are levels themselves.
  const bool grey = info.out_color_components == 1;
  for (int i = 0; i < colors; ++i) {
    RGBQUAD entry{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    if (info.quantize_colors)
      entry = {info.colormap[0][i], info.colormap[grey ? 0 : 1][i], info.colormap[grey ? 0 : 2][i], 0};
    WriteStruct(block + sizeof header + sizeof(RGBQUAD) * std::size_t(i), entry);
  }
}

// Whether the picture decodes in two bands: a large picture whose rows come out one pass after
// another (no two-pass quantizing, a single scan).
bool decodesInBands(jpeg_decompress_struct& info) {
  return !info.quantize_colors && !jpeg_has_multiple_scans(&info) &&
         uint64_t{info.output_width} * info.output_height >= BandedFromPixels &&
         std::thread::hardware_concurrency() >= 2;
}

// Starts the lower band when the picture has one.
void startLowerBand(JpegLoad& load, const OutputChoice& choice, const RowTarget& target) {
  if (!decodesInBands(load.decompressor.info)) return;
  FileStream second = OpenEntryStream(load.name);
  if (!second) return;
  try {
    load.lowerBand = std::make_unique<LowerBand>(std::move(second), choice, load.decompressor.info, target);
  } catch (const std::system_error&) {
    // No thread to be had: one band.
  }
}

// From the header to the last row; any library call here may leave through the error exit.
// Kept out of line so that none of its locals share the frame of the catch point.
[[gnu::noinline]] StepFault decodeRows(JpegLoad& load) {
  const DecodeOptions& options = *load.options;
  jpeg_decompress_struct& info = load.decompressor.info;
  load.decompressor.create();
  // EXIF blocks, for the way the camera was held.
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  load.orientation = orientationOf(info);
  // Sizes are told and asked for the picture as it stands; a quarter turn swaps the sides.
  const bool quarterTurn = load.orientation >= 5;

  // Only a palette screen quantizes. A grey picture is 8-bit either way: elsewhere its own
  // samples index a grey ramp.
  OutputChoice choice{.quantize = options.screen == ScreenColours::Palette};
  if (options.shownSize) {
    const int width = static_cast<int>(info.image_width), height = static_cast<int>(info.image_height);
    const ShownSize shown = ShownSizeAsStored(options.shownSize, width, height, quarterTurn);
    choice.scaleEighths = static_cast<unsigned>(JpegScaleEighths(width, height, shown));
  }
  chooseOutput(info, choice);
  if (options.gate) {
    // Asked before the decompression starts, which may already buffer the whole picture; the
    // depth is that of the samples, before any quantizing.
    jpeg_calc_output_dimensions(&info);
    const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
    const int depth = 8 * info.out_color_components;
    if (!(quarterTurn ? options.gate(height, width, depth) : options.gate(width, height, depth)))
      return DecodeFault::TooLarge;
  }
  jpeg_start_decompress(&info);

  const std::size_t rowBytes = std::size_t(info.output_width) * std::size_t(info.output_components);
  const std::size_t stride = DibStride(info.output_width, 8 * uint64_t(info.output_components));
  const std::size_t tableBytes = std::size_t(tableColors(info)) * sizeof(RGBQUAD);
  const std::size_t rowsAt = sizeof(BITMAPINFOHEADER) + tableBytes;
  // Every byte is written below (header, colour table, each row and its padding), so the
  // block need not be cleared first.
  load.dib = PackedDib::Allocate(int64_t(rowsAt + stride * info.output_height), PackedDib::Fill::Uninitialised);
  if (!load.dib) return DecodeFault::NoMemory;
  const DibLock<uint8_t> block = load.dib.lock();
  if (!block) return DecodeFault::NoLock;
  writeHeaderAndColors(info, block.data());

  // Rows are decoded straight into their place in the block, the first output row last.
  const RowTarget target{block.data() + rowsAt + stride * (info.output_height - 1), stride, rowBytes};
  const auto inputStops = [&options] { return InputStopsLoad(options.abortOnInput); };
  // Once every row is in, what the file holds after them is never read: a picture shows whatever
  // follows its scan, on one thread as on two.
  startLowerBand(load, choice, target);
  if (!load.lowerBand) {
    if (!readRows(info, target, info.output_height, inputStops)) return DecodeFault::StoppedByInput;
    return std::nullopt;
  }
  LowerBand& band = *load.lowerBand;
  for (JDIMENSION row = 0; row < info.output_height && !band.allTaken(); row += band.chunkRows()) {
    const JDIMENSION end = std::min(row + band.chunkRows(), info.output_height);
    if (!decodeOrPass(info, target, end, band.takeForCaller(row), inputStops)) return DecodeFault::StoppedByInput;
  }
  return band.finish(options.abortOnInput);
}

// The catch point of the library's error exit. Everything to release lives in `load`, so
// unwinding here skips no destructor.
StepFault decode(JpegLoad& load) {
  load.decompressor.prepareErrors();
  if (setjmp(load.decompressor.errors.catchPoint)) return DecodeFault::Unreadable;
  return decodeRows(load);
}

}  // namespace

int JpegScaleEighths(int width, int height, ShownSize shown) {
  if (shown.width <= 0 || shown.height <= 0 || (shown.width >= width && shown.height >= height)) return 8;
  // The library's scaled output is the own size times eighths/8, rounded up.
  const auto scaled = [](int size, int eighths) { return (int64_t{size} * eighths + 7) / 8; };
  for (int eighths = 1; eighths < 8; ++eighths)
    if (scaled(width, eighths) >= shown.width && scaled(height, eighths) >= shown.height) return eighths;
  return 8;
}

DecodeResult LoadJpegFile(const std::string& name, const DecodeOptions& options) {
  JpegLoad load;
  load.decompressor.file = OpenEntryStream(name);
  if (!load.decompressor.file) return DecodeError{PictureKind::Jpeg, DecodeFault::CannotOpen};
  load.name = name;
  load.options = &options;
  StepFault fault = decode(load);
  // The lower band has ended (or stopped) before the picture is turned.
  load.lowerBand.reset();
  if (!fault) fault = OrientDib(load.dib, load.orientation);
  return {PictureKind::Jpeg, fault, std::move(load.dib)};
}
