/*
 * Decodes each input as a PNG and fails when rows are missing.
 */
#include "FuzzInput.h"
#include "decode/PngLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  RequireRowsInBlock(LoadPngFile(input.hold(data, size), false));
  return 0;
}
