#include "decode/JpegLoader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "decode/ExifOrientation.h"
#include "decode/InputStopsLoad.h"
#include "decode/OrientDib.h"
#include "platform/gdi/DibStride.h"
#include "platform/system/FileStream.h"

namespace {

constexpr int PaletteColors = 234;
constexpr int GreyLevels = 256;
constexpr long LibraryMemoryLimit = PackedDib::MaxSize;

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

struct JpegLoad {
  std::FILE* file = nullptr;
  const DecodeOptions* options = nullptr;
  ErrorManager errors{};
  jpeg_decompress_struct info{};
  bool created = false;
  PackedDib dib;
  Orientation orientation = Upright;

  ~JpegLoad() {
    if (created) jpeg_destroy_decompress(&info);
  }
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

// From the header to the last row; any library call here may leave through the error exit.
// Kept out of line so that none of its locals share the frame of the catch point.
[[gnu::noinline]] StepFault decodeRows(JpegLoad& load) {
  const DecodeOptions& options = *load.options;
  jpeg_decompress_struct& info = load.info;
  jpeg_create_decompress(&info);
  load.created = true;
  // The library's whole-picture buffers (progressive files, two-pass quantization) are
  // sized by the header alone; past this bound it refuses the file instead of committing
  // gigabytes for a few forged bytes.
  info.mem->max_memory_to_use = LibraryMemoryLimit;
  jpeg_stdio_src(&info, load.file);
  // EXIF blocks, for the way the camera was held.
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  load.orientation = orientationOf(info);
  // Sizes are told and asked for the picture as it stands; a quarter turn swaps the sides.
  const bool quarterTurn = load.orientation >= 5;

  if (info.out_color_space == JCS_RGB) info.out_color_space = JCS_EXT_BGR;
  // Only a palette screen quantizes. A grey picture is 8-bit either way: elsewhere its own
  // samples index a grey ramp.
  if (options.screen == ScreenColours::Palette) {
    info.quantize_colors = TRUE;
    info.desired_number_of_colors = PaletteColors;
  }
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  if (options.shownSize) {
    const int width = static_cast<int>(info.image_width), height = static_cast<int>(info.image_height);
    const JpegShownSize shown = quarterTurn ? options.shownSize(height, width) : options.shownSize(width, height);
    info.scale_num = static_cast<unsigned>(
        JpegScaleEighths(width, height, quarterTurn ? JpegShownSize{shown.height, shown.width} : shown));
    info.scale_denom = 8;
  }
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
  std::size_t rowOffset = rowsAt + stride * (info.output_height - 1 - info.output_scanline);
  while (info.output_scanline < info.output_height) {
    if (InputStopsLoad(options.abortOnInput)) return DecodeFault::StoppedByInput;
    JSAMPROW row = block.data() + rowOffset;
    jpeg_read_scanlines(&info, &row, 1);
    std::memset(row + rowBytes, 0, stride - rowBytes);
    rowOffset -= stride;
  }
  jpeg_finish_decompress(&info);
  return std::nullopt;
}

// The catch point of the library's error exit. Everything to release lives in `load`, so
// unwinding here skips no destructor.
StepFault decode(JpegLoad& load) {
  load.info.err = jpeg_std_error(&load.errors.library);
  load.errors.library.error_exit = exitToCatchPoint;
  load.errors.library.output_message = formatSilently;
  if (setjmp(load.errors.catchPoint)) return DecodeFault::Unreadable;
  return decodeRows(load);
}

}  // namespace

int JpegScaleEighths(int width, int height, JpegShownSize shown) {
  if (shown.width <= 0 || shown.height <= 0 || (shown.width >= width && shown.height >= height)) return 8;
  // The library's scaled output is the own size times eighths/8, rounded up.
  const auto scaled = [](int size, int eighths) { return (int64_t{size} * eighths + 7) / 8; };
  for (int eighths = 1; eighths < 8; ++eighths)
    if (scaled(width, eighths) >= shown.width && scaled(height, eighths) >= shown.height) return eighths;
  return 8;
}

DecodeResult LoadJpegFile(const std::string& name, const DecodeOptions& options) {
  const FileStream file = OpenEntryStream(name);
  if (!file) return DecodeError{PictureKind::Jpeg, DecodeFault::CannotOpen};
  JpegLoad load;
  load.file = file.get();
  load.options = &options;
  StepFault fault = decode(load);
  if (!fault) fault = OrientDib(load.dib, load.orientation);
  return {PictureKind::Jpeg, fault, std::move(load.dib)};
}
