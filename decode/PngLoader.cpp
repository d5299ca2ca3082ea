#include "decode/PngLoader.h"

#include <optional>

#include <png.h>

#include "decode/BoxReduction.h"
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
  const ShownSizeOf* shownSize = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  HeapBytes row;
  std::optional<BoxReduction> reduction;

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
  png_read_update_info(png, info);

  const int width = int(png_get_image_width(png, info));
  const int height = int(png_get_image_height(png, info));
  const bool alpha = png_get_channels(png, info) == 4;
  // The library leaves the passes of an interlaced picture apart: each pass's rows hold only
  // its own pixels, which the reduction places where they stand.
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const ShownSize own{width, height};
  BoxReduction& reduction = load.reduction.emplace(own, ReducedSize(*load.shownSize, width, height, false), interlaced);
  if (const StepFault fault =
          TrueColourSizeFault(reduction.size().width, reduction.size().height, reduction.depth(), *load.gate))
    return fault;
  load.row = AllocateBytes(png_get_rowbytes(png, info), ByteFill::Uninitialised, BlockReuse::Returned);
  if (!load.row) return DecodeFault::NoMemory;
  if (const StepFault fault = reduction.begin()) return fault;

  const int passes = interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int columns = interlaced ? int(PNG_PASS_COLS(png_uint_32(width), pass)) : width;
    const int rows = interlaced ? int(PNG_PASS_ROWS(png_uint_32(height), pass)) : height;
    // The library skips a pass without pixels.
    if (columns == 0) continue;
    for (int y = 0; y < rows; ++y) {
      if (InputStopsLoad(load.abortOnInput)) return DecodeFault::StoppedByInput;
      png_read_row(png, load.row.get(), nullptr);
      if (interlaced)
        reduction.addRow(int(PNG_ROW_FROM_PASS_ROW(png_uint_32(y), pass)), load.row.get(), alpha,
                         int(PNG_PASS_START_COL(pass)), 1 << PNG_PASS_COL_SHIFT(pass), columns);
      else
        reduction.addRow(y, load.row.get(), alpha);
    }
  }
  return std::nullopt;
}

// The catch point of the library's error exit. A file that breaks off once its rows have
// begun still gives what was read of them.
StepFault decode(PngLoad& load) {
  if (setjmp(png_jmpbuf(load.png)))
    return load.reduction && load.reduction->begun() ? StepFault() : DecodeFault::Unreadable;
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
  load.shownSize = &options.shownSize;
  load.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, exitToCatchPoint, ignoreWarning);
  if (load.png) load.info = png_create_info_struct(load.png);
  if (!load.info) return DecodeError{PictureKind::Png, DecodeFault::NoMemory};
  const StepFault fault = decode(load);
  if (!load.reduction) return DecodeError{PictureKind::Png, fault.value_or(DecodeFault::Unreadable)};
  return FinishReducedLoad(PictureKind::Png, fault, *load.reduction);
}
