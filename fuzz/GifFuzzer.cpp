/*
 * Decodes each input as a GIF and fails when rows are missing.
 */
#include "FuzzInput.h"
#include "decode/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  RequireRowsInBlock(LoadGifFile(input.hold(data, size)));
  return 0;
}
