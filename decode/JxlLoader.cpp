#include "decode/JxlLoader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "decode/DecodeCeiling.h"
#include "decode/FileContents.h"
#include "decode/JxlLibrary.h"
#include "decode/TrueColourDib.h"
#include "platform/system/QuietStandardError.h"

namespace {

// libjxl holds every channel of a frame as 32-bit samples while it decodes.
constexpr int64_t LibraryChannelDepth = 32;

// A pointer is only ever set once the library is loaded.
struct DecoderRelease {
  void operator()(JxlDecoder* decoder) const { LoadJxlLibrary()->JxlDecoderDestroy(decoder); }
};

struct DecodedJxl {
  std::unique_ptr<JxlDecoder, DecoderRelease> decoder;
  HeapBytes samples;
  SampleRows rows;
  Orientation orientation = Upright;
};

int sideOf(uint32_t size) { return int(std::min<uint32_t>(size, INT_MAX)); }

// The colours asked for where libjxl converts them itself (pictures stored in its own colour
// space): sRGB, as every other reader gives them.
JxlColorEncoding srgb(bool grey) {
  JxlColorEncoding encoding{};
  encoding.color_space = grey ? JXL_COLOR_SPACE_GRAY : JXL_COLOR_SPACE_RGB;
  encoding.white_point = JXL_WHITE_POINT_D65;
  encoding.primaries = JXL_PRIMARIES_SRGB;
  encoding.transfer_function = JXL_TRANSFER_FUNCTION_SRGB;
  encoding.rendering_intent = JXL_RENDERING_INTENT_PERCEPTUAL;
  return encoding;
}

// Takes the picture's size and orientation and chooses the samples asked for.
StepFault admit(const JxlBasicInfo& info, const PictureSizeGate& gate, DecodedJxl& jxl, JxlPixelFormat& format) {
  jxl.orientation = info.orientation >= 1 && info.orientation <= 8 ? Orientation(info.orientation) : Upright;
  format.num_channels = info.alpha_bits != 0 ? 4 : 3;
  const int64_t channels = int64_t{info.num_color_channels} + info.num_extra_channels;
  const int depth = int(std::min<int64_t>(channels * LibraryChannelDepth, INT_MAX));
  const int width = sideOf(info.xsize), height = sideOf(info.ysize);
  const bool quarterTurn = jxl.orientation >= 5;
  if (const StepFault fault =
          TrueColourSizeFault(quarterTurn ? height : width, quarterTurn ? width : height, depth, gate))
    return fault;
  // Its samples, the rows asked for and the DIB.
  const int64_t bytesPerPixel = channels * LibraryChannelDepth / 8 + format.num_channels + 3;
  if (!FitsDecodeCeiling(int64_t{width} * height * bytesPerPixel)) return DecodeFault::TooLarge;
  return std::nullopt;
}

StepFault decode(const FileContents& file, const PictureSizeGate& gate, DecodedJxl& jxl) {
  // Without the library no JPEG XL file can be read.
  const JxlLibrary* library = LoadJxlLibrary();
  if (!library) return DecodeFault::LibraryMissing;
  const JxlLibrary& j = *library;
  jxl.decoder.reset(j.JxlDecoderCreate(nullptr));
  if (!jxl.decoder) return DecodeFault::NoMemory;
  JxlDecoder* const decoder = jxl.decoder.get();
  // The picture comes as stored; the DIB is turned afterwards, as every reader's is. Colour
  // stored multiplied by alpha comes divided by it again, so that alpha is always straight. The
  // input is left open, so that a file that breaks off asks for more rather than failing, and
  // what was decoded of it can be had.
  if (j.JxlDecoderSubscribeEvents(decoder, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
          JXL_DEC_SUCCESS ||
      j.JxlDecoderSetKeepOrientation(decoder, JXL_TRUE) != JXL_DEC_SUCCESS ||
      j.JxlDecoderSetUnpremultiplyAlpha(decoder, JXL_TRUE) != JXL_DEC_SUCCESS ||
      j.JxlDecoderSetInput(decoder, file.bytes.get(), file.size) != JXL_DEC_SUCCESS)
    return DecodeFault::Unreadable;

  // libjxl 0.7 prints a line for each defect it meets in a file; the gate is asked in between.
  const auto quietly = [&](auto step) {
    const QuietStandardError quiet;
    return step(decoder);
  };
  JxlBasicInfo info{};
  JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
  for (;;) {
    const JxlDecoderStatus status = quietly(j.JxlDecoderProcessInput);
    switch (status) {
      case JXL_DEC_BASIC_INFO:
        if (j.JxlDecoderGetBasicInfo(decoder, &info) != JXL_DEC_SUCCESS) return DecodeFault::Unreadable;
        if (const StepFault fault = admit(info, gate, jxl, format)) return fault;
        break;
      case JXL_DEC_COLOR_ENCODING: {
        // Refused for a picture stored in colours of its own, which then come as they are.
        const JxlColorEncoding encoding = srgb(info.num_color_channels == 1);
        j.JxlDecoderSetPreferredColorProfile(decoder, &encoding);
        break;
      }
      case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
        std::size_t size = 0;
        if (j.JxlDecoderImageOutBufferSize(decoder, &format, &size) != JXL_DEC_SUCCESS) return DecodeFault::Unreadable;
        // Zeroed, so that what a broken file never delivers stays black.
        jxl.samples.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
        if (!jxl.samples) return DecodeFault::NoMemory;
        if (j.JxlDecoderSetImageOutBuffer(decoder, &format, jxl.samples.get(), size) != JXL_DEC_SUCCESS)
          return DecodeFault::Unreadable;
        break;
      }
      case JXL_DEC_NEED_MORE_INPUT:
      case JXL_DEC_FULL_IMAGE:
        // A file that breaks off gives what libjxl can show of the part it has.
        if (!jxl.samples || (status == JXL_DEC_NEED_MORE_INPUT && quietly(j.JxlDecoderFlushImage) != JXL_DEC_SUCCESS))
          return DecodeFault::Unreadable;
        jxl.rows = SampleRows{jxl.samples.get(), std::ptrdiff_t(info.xsize) * std::ptrdiff_t(format.num_channels),
                              int(info.xsize), int(info.ysize), format.num_channels == 4};
        return std::nullopt;
      default: return DecodeFault::Unreadable;
    }
  }
}

}  // namespace

DecodeResult LoadJxlFile(const std::string& name, const DecodeOptions& options) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return DecodeError{PictureKind::Jxl, DecodeFault::CannotOpen};
  DecodedJxl jxl;
  const StepFault fault = decode(*contents, options.gate, jxl);
  // libjxl 0.7 decodes at full size only (its progressive passes are of the full size too).
  const SampleRows& rows = jxl.rows;
  const ShownSize reduced =
      fault ? ShownSize{} : ReducedSize(options.shownSize, rows.width, rows.height, jxl.orientation >= 5);
  return FinishTrueColourLoad(PictureKind::Jxl, fault, rows, options.abortOnInput, jxl.orientation, reduced);
}
