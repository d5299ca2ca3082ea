#include "decode/PngLoader.h"

#include <cstdlib>

#include <png.h>

#include "decode/InputStopsLoad.h"
#include "decode/TrueColourDib.h"
#include "platform/system/FileStream.h"

namespace {

[[noreturn]] void exitToCatchPoint(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

struct PngLoad {
  std::FILE* file = nullptr;
  bool abortOnInput = false;
  const PictureSizeGate* gate = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  HeapBytes samples;
  SampleRows rows;

  ~PngLoad() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// The header and every pass of rows; any library call here may leave through the error exit.
// Kept out of line so that none of its locals share the frame of the catch point.
[[gnu::noinline]] StepFault decodeRows(PngLoad& load) {
  png_structp png = load.png;
  png_infop info = load.info;
  png_init_io(png, load.file);
  png_set_user_limits(png, MaxPictureSide, MaxPictureSide);
  png_read_info(png, info);

  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const int width = int(png_get_image_width(png, info));
  const int height = int(png_get_image_height(png, info));
  const bool alpha = png_get_channels(png, info) == 4;
  if (const StepFault fault = TrueColourSizeFault(width, height, SampleDepth(alpha), *load.gate)) return fault;
  const std::size_t stride = png_get_rowbytes(png, info);
  // Zeroed, so that rows a broken file never delivers stay black.
  load.samples.reset(static_cast<uint8_t*>(std::calloc(stride * std::size_t(height), 1)));
  if (!load.samples) return DecodeFault::NoMemory;
  load.rows = SampleRows{load.samples.get(), std::ptrdiff_t(stride), width, height, alpha};

  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) {
      if (InputStopsLoad(load.abortOnInput)) return DecodeFault::StoppedByInput;
      png_read_row(png, load.samples.get() + stride * std::size_t(y), nullptr);
    }
  return std::nullopt;
}

// The catch point of the library's error exit. A file that breaks off once its rows have
// begun still gives what was read of them.
StepFault decode(PngLoad& load) {
  if (setjmp(png_jmpbuf(load.png))) return load.samples ? StepFault() : DecodeFault::Unreadable;
  return decodeRows(load);
}

}  // namespace

DecodeResult LoadPngFile(const std::string& name, const DecodeOptions& options) {
  const FileStream file = OpenEntryStream(name);
  if (!file) return DecodeError{PictureKind::Png, DecodeFault::CannotOpen};
  PngLoad load;
  load.file = file.get();
  load.abortOnInput = options.abortOnInput;
  load.gate = &options.gate;
  load.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, exitToCatchPoint, ignoreWarning);
  if (load.png) load.info = png_create_info_struct(load.png);
  if (!load.info) return DecodeError{PictureKind::Png, DecodeFault::NoMemory};
  return FinishTrueColourLoad(PictureKind::Png, decode(load), load.rows, options.abortOnInput);
}
