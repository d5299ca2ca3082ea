#include "decode/HeifLoader.h"

#include <algorithm>
#include <memory>

#include "decode/DecodeCeiling.h"
#include "decode/FileContents.h"
#include "decode/HeifLibrary.h"
#include "decode/PictureLimit.h"
#include "decode/TrueColourDib.h"

namespace {

// The side of the largest tiles encoders write; a picture smaller than one is often stored in one.
constexpr int LargestTileSide = 1024;

// A pointer is only ever set once the library is loaded.
struct HeifRelease {
  void operator()(heif_context* context) const { LoadHeifLibrary()->heif_context_free(context); }
  void operator()(heif_image_handle* handle) const { LoadHeifLibrary()->heif_image_handle_release(handle); }
  void operator()(heif_image* image) const { LoadHeifLibrary()->heif_image_release(image); }
  void operator()(heif_decoding_options* options) const { LoadHeifLibrary()->heif_decoding_options_free(options); }
};
template <typename T>
using HeifPointer = std::unique_ptr<T, HeifRelease>;

struct DecodedHeif {
  HeifPointer<heif_context> context;
  HeifPointer<heif_image_handle> handle;
  HeifPointer<heif_image> image;
  SampleRows rows;
};

bool succeeded(const heif_error& error) { return error.code == heif_error_Ok; }

StepFault decode(const FileContents& file, const PictureSizeGate& gate, DecodedHeif& heif) {
  // Without the library no HEIF file can be read.
  const HeifLibrary* library = LoadHeifLibrary();
  if (!library) return DecodeFault::LibraryMissing;
  const HeifLibrary& h = *library;
  heif.context.reset(h.heif_context_alloc());
  if (!heif.context) return DecodeFault::NoMemory;
  // libheif refuses any picture, tile or grid whose side reaches its limit: first the readers'
  // own limit, for every picture the file names.
  h.heif_context_set_maximum_image_size_limit(heif.context.get(), MaxPictureSide + 1);
  if (!succeeded(
          h.heif_context_read_from_memory_without_copy(heif.context.get(), file.bytes.get(), file.size, nullptr)))
    return DecodeFault::Unreadable;
  heif_image_handle* handle = nullptr;
  if (!succeeded(h.heif_context_get_primary_image_handle(heif.context.get(), &handle))) return DecodeFault::Unreadable;
  heif.handle.reset(handle);
  const bool alpha = h.heif_image_handle_has_alpha_channel(handle) != 0;
  if (const StepFault fault = TrueColourSizeFault(h.heif_image_handle_get_width(handle),
                                                  h.heif_image_handle_get_height(handle), SampleDepth(alpha), gate))
    return fault;
  // A picture whose bit depth the file leaves undefined cannot be decoded, and libheif 1.15 may
  // abort the program on an assertion when asked to.
  if (h.heif_image_handle_get_luma_bits_per_pixel(handle) < 0) return DecodeFault::Unreadable;
  // A grid's canvas, allocated whole before its tiles are decoded, is sized by the grid itself
  // rather than by the picture's declared size that the gate saw: a few bytes could claim
  // 32000 x 32000. No side of it, nor of a tile, may pass the picture's longer side (or a
  // tile's usual size, for a small picture in one larger tile), so that libheif holds at most a
  // square of that side. Its colour conversion holds each sample twice at the picture's depth (a
  // deeper picture as planes and as interleaved deep samples before it reduces them to 8 bits),
  // and the DIB is packed beside its result.
  const int side =
      std::max({h.heif_image_handle_get_width(handle), h.heif_image_handle_get_height(handle), LargestTileSide});
  h.heif_context_set_maximum_image_size_limit(heif.context.get(), side + 1);
  const int64_t sampleBytes = h.heif_image_handle_get_luma_bits_per_pixel(handle) > 8 ? 2 : 1;
  const int64_t bytesPerPixel = (alpha ? 4 : 3) * sampleBytes * 2 + 3;
  if (!FitsDecodeCeiling(int64_t{side} * side * bytesPerPixel)) return DecodeFault::TooLarge;

  const HeifPointer<heif_decoding_options> options(h.heif_decoding_options_alloc());
  if (!options) return DecodeFault::NoMemory;
  options->convert_hdr_to_8bit = 1;
  heif_image* image = nullptr;
  if (!succeeded(h.heif_decode_image(handle, &image, heif_colorspace_RGB,
                                     alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                     options.get())))
    return DecodeFault::Unreadable;
  heif.image.reset(image);
  int stride = 0;
  const uint8_t* top = h.heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
  if (!top || h.heif_image_get_bits_per_pixel_range(image, heif_channel_interleaved) != 8)
    return DecodeFault::Unreadable;
  heif.rows = SampleRows{top, stride, h.heif_image_get_width(image, heif_channel_interleaved),
                         h.heif_image_get_height(image, heif_channel_interleaved), alpha};
  // libheif gives the picture its coded stream holds, which a file may make larger than the size
  // it declares and the gate saw: a picture of another size is put to the gate again.
  if (heif.rows.width != h.heif_image_handle_get_width(handle) ||
      heif.rows.height != h.heif_image_handle_get_height(handle))
    return TrueColourSizeFault(heif.rows.width, heif.rows.height, SampleDepth(alpha), gate);
  return std::nullopt;
}

}  // namespace

DecodeResult LoadHeifFile(const std::string& name, const DecodeOptions& options) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return DecodeError{PictureKind::Heif, DecodeFault::CannotOpen};
  DecodedHeif heif;
  const StepFault fault = decode(*contents, options.gate, heif);
  // libheif decodes at full size only, and gives the picture turned as it is shown.
  const SampleRows& rows = heif.rows;
  const ShownSize reduced = fault ? ShownSize{} : ReducedSize(options.shownSize, rows.width, rows.height, false);
  return FinishTrueColourLoad(PictureKind::Heif, fault, rows, options.abortOnInput, Upright, reduced);
}
