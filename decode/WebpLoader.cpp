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
StepFault decode(const FileContents& file, const PictureSizeGate& gate, HeapBytes& samples, SampleRows& rows) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(file.bytes.get(), file.size, &features) != VP8_STATUS_OK) return DecodeFault::Unreadable;
  const bool alpha = features.has_alpha != 0;
  if (const StepFault fault = TrueColourSizeFault(features.width, features.height, SampleDepth(alpha), gate))
    return fault;
  const int stride = features.width * (alpha ? 4 : 3);
  const std::size_t size = std::size_t(stride) * std::size_t(features.height);
  samples.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
  if (!samples) return DecodeFault::NoMemory;
  const std::unique_ptr<WebPIDecoder, DeleteDecoder> decoder(
      WebPINewRGB(alpha ? MODE_RGBA : MODE_RGB, samples.get(), size, stride));
  if (!decoder) return DecodeFault::NoMemory;
  const VP8StatusCode status = WebPIUpdate(decoder.get(), file.bytes.get(), file.size);
  int lastRow = 0;
  if (status == VP8_STATUS_SUSPENDED && WebPIDecGetRGB(decoder.get(), &lastRow, nullptr, nullptr, nullptr) == nullptr)
    return DecodeFault::Unreadable;
  if (status != VP8_STATUS_OK && (status != VP8_STATUS_SUSPENDED || lastRow == 0)) return DecodeFault::Unreadable;
  rows = SampleRows{samples.get(), stride, features.width, features.height, alpha};
  return std::nullopt;
}

}  // namespace

DecodeResult LoadWebpFile(const std::string& name, const DecodeOptions& options) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return DecodeError{PictureKind::Webp, DecodeFault::CannotOpen};
  HeapBytes samples;
  SampleRows rows;
  return FinishTrueColourLoad(PictureKind::Webp, decode(*contents, options.gate, samples, rows), rows,
                              options.abortOnInput);
}
