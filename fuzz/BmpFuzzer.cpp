/*
 * Reads each input as a bitmap file and writes any resulting picture to /dev/null.
 */
#include "FuzzInput.h"
#include "decode/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  PackedDib dib = ReadBitmapFile(input.hold(data, size));
  if (dib) WriteBitmapFile(dib, "/dev/null");
  return 0;
}
