#include "decode/WebpLoader.h"

#include <cstdlib>
#include <memory>

#include <webp/decode.h>

#include "decode/FileContents.h"
#include "decode/TrueColourDib.h"

namespace {

struct DeleteDecoder {
  void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The rows decode into `samples`, zeroed, so that rows a broken file never delivers stay black.
// A picture shown smaller than itself is reduced by the library's own scaling as it decodes.
StepFault decode(const FileContents& file, const DecodeOptions& options, HeapBytes& samples, SampleRows& rows) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return DecodeFault::Unreadable;
  WebPBitstreamFeatures& features = config.input;
  if (WebPGetFeatures(file.bytes.get(), file.size, &features) != VP8_STATUS_OK) return DecodeFault::Unreadable;
  const bool alpha = features.has_alpha != 0;
  const ShownSize size = ReducedSize(options.shownSize, features.width, features.height, false);
  if (const StepFault fault = TrueColourSizeFault(size.width, size.height, SampleDepth(alpha), options.gate))
    return fault;
  // The library refuses an animation only here, where its refusal cannot be told from a lack of memory.
  if (features.has_animation) return DecodeFault::Unreadable;
  // A reduced size may keep one side whole.
  if (size.width < features.width || size.height < features.height) {
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;
  }
  const int stride = size.width * (alpha ? 4 : 3);
  const std::size_t bytes = std::size_t(stride) * std::size_t(size.height);
  samples.reset(static_cast<uint8_t*>(std::calloc(bytes, 1)));
  if (!samples) return DecodeFault::NoMemory;
  config.output.colorspace = alpha ? MODE_RGBA : MODE_RGB;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {samples.get(), stride, bytes};
  // The decoder reads `config` until it is deleted.
  const std::unique_ptr<WebPIDecoder, DeleteDecoder> decoder(WebPIDecode(nullptr, 0, &config));
  if (!decoder) return DecodeFault::NoMemory;
  const VP8StatusCode status = WebPIUpdate(decoder.get(), file.bytes.get(), file.size);
  int lastRow = 0;
  if (status == VP8_STATUS_SUSPENDED && WebPIDecGetRGB(decoder.get(), &lastRow, nullptr, nullptr, nullptr) == nullptr)
    return DecodeFault::Unreadable;
  if (status != VP8_STATUS_OK && (status != VP8_STATUS_SUSPENDED || lastRow == 0)) return DecodeFault::Unreadable;
  rows = SampleRows{samples.get(), stride, size.width, size.height, alpha};
  return std::nullopt;
}

}  // namespace

DecodeResult LoadWebpFile(const std::string& name, const DecodeOptions& options) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return DecodeError{PictureKind::Webp, DecodeFault::CannotOpen};
  HeapBytes samples;
  SampleRows rows;
  return FinishTrueColourLoad(PictureKind::Webp, decode(*contents, options, samples, rows), rows, options.abortOnInput);
}
