#include "FuzzInput.h"
#include "decode/JpegLoader.h"
#include "decode/PaletteDevice.h"

// Each input is decoded in true colour and in palette mode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FuzzInput input;
  const std::string& path = input.hold(data, size);
  PaletteDevice = false;
  RequireRowsInBlock(LoadJpegFile(path, false));
  PaletteDevice = true;
  RequireRowsInBlock(LoadJpegFile(path, false));
  return 0;
}
