#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

constexpr struct {
  const char* name;
  void (*run)(const uint8_t*, std::size_t);
} HARNESSES[] = {{"bmp", FuzzBmpInput},         {"gif", FuzzGifInput},         {"jpeg", FuzzJpegInput},
                 {"png", FuzzPngInput},         {"webp", FuzzWebpInput},       {"heif", FuzzHeifInput},
                 {"tiff", FuzzTiffInput},       {"jxl", FuzzJxlInput},         {"grid", FuzzGridInput},
                 {"collage", FuzzCollageInput}, {"palette", FuzzPaletteInput}, {"settings", FuzzSettingsInput},
                 {"help", FuzzHelpInput}};

// Every input with which a fuzzer found a fault is kept in fuzz/regressions/HARNESS/ and goes
// through its harness again here, as do a few small inputs the layout, settings and help
// harnesses found that reach their edges (run-length and bit-field pictures in each layout, mixed
// line ends, a NUL, damaged and repeated sections in a settings file), so that their checks run in
// every build. Most faults are reads out of bounds, which only the sanitized build sees; elsewhere
// the replay fails on a crash or on a harness's own check.
TEST(KeptFuzzInputs, RunCleanThroughTheirHarnesses) {
  const std::filesystem::path kept(LUMAVIST_FUZZ_REGRESSIONS);
  int replayed = 0;
  for (const auto& harness : HARNESSES) {
    if (!std::filesystem::is_directory(kept / harness.name)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(kept / harness.name)) {
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
      harness.run(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  if (replayed == 0) GTEST_SKIP() << "no fuzzer has found a fault yet: " << kept << " holds no input";
}

}  // namespace
