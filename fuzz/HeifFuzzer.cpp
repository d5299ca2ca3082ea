/*
 * Decodes each input as a HEIF picture and fails when rows are missing.
 */
#include "FuzzInput.h"
#include "decode/HeifLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  RequireRowsInBlock(LoadHeifFile(input.hold(data, size), false));
  return 0;
}
