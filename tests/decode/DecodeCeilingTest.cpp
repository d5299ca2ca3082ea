#include <string>
#include <utility>
#include <vector>

#include "DecodeFixture.h"
#include "PictureWriters.h"
#include "decode/DecodeCeiling.h"
#include "decode/DecodePicture.h"
#include "platform/ui/MessageQueue.h"

namespace {

constexpr int Width = 40, Height = 24;

Rgba stripes(int x, int y) { return Rgba{uint8_t(x * 6), uint8_t(y * 10), uint8_t((x + y) * 4), uint8_t(255 - x)}; }

std::string kept(const char* name) { return std::string(LUMAVIST_FUZZ_REGRESSIONS) + "/" + name; }

Bytes bytesOf(const PackedDib& dib) {
  const auto lock = dib.lock();
  return lock ? Bytes(lock.data(), lock.data() + lock.size()) : Bytes();
}

}  // namespace

using DecodeCeilingTest = DecodeTest;

// A HEIF or JPEG XL picture decoded in the child is the one decoded here, byte for byte, the
// child asking this process's gate and shown size; other readers never leave the process.
TEST_F(DecodeCeilingTest, TheChildGivesThePictureAndAsksTheGateAndTheShownSize) {
  const struct {
    const char* name;
    Bytes file;
  } files[] = {{"alpha.heic", EncodeHeif(Width, Height, HeifCodec::Hevc, true, stripes, 6)},
               {"photo.avif", EncodeHeif(Width, Height, HeifCodec::Av1, false, stripes)},
               {"turned.jxl", EncodeJxl(Width, Height, {.alpha = true, .orientation = 5}, stripes)}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string file = writeFile(f.name, f.file);
    const PictureKind kind = PictureKindOf(file);
    ASSERT_TRUE(DecodesUnderCeiling(kind));
    const PackedDib here = DecodePicture(kind, file).takePicture();
    ASSERT_TRUE(here);
    std::vector<std::string> asked;
    const DecodeOptions options{.shownSize =
                                    [&](int width, int height) {
                                      asked.push_back("shown " + std::to_string(width) + "x" + std::to_string(height));
                                      return ShownSize{width, height};
                                    },
                                .gate =
                                    [&](int width, int height, int) {
                                      asked.push_back("gate " + std::to_string(width) + "x" + std::to_string(height));
                                      return true;
                                    },
                                .underCeiling = true};
    const PackedDib there = DecodePicture(kind, file, options).takePicture();
    ASSERT_TRUE(there);
    EXPECT_EQ(bytesOf(there), bytesOf(here));
    // The gate is asked first, the shown size once the library has decoded the picture.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().substr(0, 5), "gate ");
    EXPECT_EQ(asked.back().substr(0, 6), "shown ");

    DecodeOptions refusing = options;
    refusing.gate = [](int, int, int) { return false; };
    EXPECT_EQ(DecodePicture(kind, file, refusing).fault(), DecodeFault::TooLarge);
  }
  EXPECT_FALSE(DecodesUnderCeiling(PictureKind::Png));
  EXPECT_FALSE(DecodesUnderCeiling(PictureKind::Jpeg));
  EXPECT_TRUE(boxes.empty());
}

// Pictures whose decode passes the ceiling, refused here by their size and, in the child, whose
// address space the ceiling limits, decoded until memory runs out and then unreadable like any
// other (under the sanitizers the child, unlimited, refuses them by their size too):
// - a 12000 x 12000 JPEG XL picture of 5.7 KB, whose samples and DIB pass the ceiling;
// - a 6400 x 8 HEIF picture of 1.7 KB whose 10-bit grid fills a 6400 x 6400 canvas from 16 tiles
//   of the same few bytes: libheif's conversion to 8 bits holds its samples twice at 16 bits,
//   which with the DIB passes the ceiling.
// A HEIF grid whose canvas claims 32000 x 32000 for a picture of 16 x 8 is refused by libheif,
// here and in the child.
TEST_F(DecodeCeilingTest, WhatPassesTheCeilingIsRefusedInTheChildAndHere) {
  const std::pair<PictureKind, const char*> pastTheCeiling[] = {
      {PictureKind::Jxl, "jxl/square-past-the-ceiling.jxl"},
      {PictureKind::Heif, "heif/deep-grid-converted-twice.heic"}};
  for (const auto& [kind, name] : pastTheCeiling) {
    SCOPED_TRACE(name);
    const std::string file = kept(name);
    EXPECT_EQ(DecodePicture(kind, file).fault(), DecodeFault::TooLarge);
    const std::optional<DecodeFault> inChild = DecodePicture(kind, file, {.underCeiling = true}).fault();
    ASSERT_TRUE(inChild);
    EXPECT_EQ(*inChild, CeilingLimitsAddressSpace ? DecodeFault::Unreadable : DecodeFault::TooLarge);
  }

  const std::string grid = kept("heif/grid-canvas-past-its-size.heic");
  EXPECT_EQ(DecodePicture(PictureKind::Heif, grid).fault(), DecodeFault::Unreadable);
  EXPECT_EQ(DecodePicture(PictureKind::Heif, grid, {.underCeiling = true}).fault(), DecodeFault::Unreadable);
}

// Input waiting while the child decodes ends it when the caller asks, and only then.
TEST_F(DecodeCeilingTest, WaitingInputKillsTheChildOnlyWhenAsked) {
  const std::string file = writeFile("photo.jxl", EncodeJxl(Width, Height, {}, stripes));
  QueueSyntheticInput(SyntheticInput::KeyPress);
  EXPECT_EQ(DecodePicture(PictureKind::Jxl, file, {.abortOnInput = true, .underCeiling = true}).fault(),
            DecodeFault::StoppedByInput);
  EXPECT_TRUE(DecodePicture(PictureKind::Jxl, file, {.underCeiling = true}));
  ClearSyntheticInput();
}
