/*
 * Passes each fuzzer input to FuzzCollageInput and returns 0.
 */
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzCollageInput(data, size);
  return 0;
}
