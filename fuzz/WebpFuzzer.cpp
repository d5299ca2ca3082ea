/*
 * Hands each libFuzzer input to LoadWebpFile and the result to RequireRowsInBlock.
 */
#include "FuzzInput.h"
#include "decode/WebpLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  RequireRowsInBlock(LoadWebpFile(input.hold(data, size), false));
  return 0;
}
