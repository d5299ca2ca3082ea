#include "decode/HeifLoader.h"

#include <memory>

#include <libheif/heif.h>

#include "decode/FileContents.h"
#include "decode/TrueColourDib.h"

namespace {

struct HeifRelease {
  void operator()(heif_context* context) const { heif_context_free(context); }
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
  void operator()(heif_image* image) const { heif_image_release(image); }
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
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

LoadOutcome decode(const FileContents& file, DecodedHeif& heif) {
  heif.context.reset(heif_context_alloc());
  if (!heif.context) return LoadOutcome::NoMemory;
  if (!succeeded(heif_context_read_from_memory_without_copy(heif.context.get(), file.bytes.get(), file.size, nullptr)))
    return LoadOutcome::Failed;
  heif_image_handle* handle = nullptr;
  if (!succeeded(heif_context_get_primary_image_handle(heif.context.get(), &handle))) return LoadOutcome::Failed;
  heif.handle.reset(handle);
  const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
  if (!TrueColourSizeAllowed(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle), alpha))
    return LoadOutcome::Failed;

  const HeifPointer<heif_decoding_options> options(heif_decoding_options_alloc());
  if (!options) return LoadOutcome::NoMemory;
  options->convert_hdr_to_8bit = 1;
  heif_image* image = nullptr;
  if (!succeeded(heif_decode_image(handle, &image, heif_colorspace_RGB,
                                   alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())))
    return LoadOutcome::Failed;
  heif.image.reset(image);
  int stride = 0;
  const uint8_t* top = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
  if (!top || heif_image_get_bits_per_pixel_range(image, heif_channel_interleaved) != 8) return LoadOutcome::Failed;
  heif.rows = SampleRows{top, stride, heif_image_get_width(image, heif_channel_interleaved),
                         heif_image_get_height(image, heif_channel_interleaved), alpha};
  return LoadOutcome::Picture;
}

}  // namespace

PackedDib LoadHeifFile(const std::string& name, bool abortOnInput) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return {};
  DecodedHeif heif;
  return FinishTrueColourLoad(decode(*contents, heif), heif.rows, abortOnInput);
}
