#include <QCoreApplication>

#include <thread>
#include <vector>

#include "DecodeFixture.h"
#include "JpegBuilder.h"
#include "decode/EarlyDecode.h"
#include "decode/JpegLoader.h"
#include "platform/ui/MessageQueue.h"

namespace {

Rgb ramp(int x, int y) { return {uint8_t(x * 3), uint8_t(y * 5), uint8_t(200)}; }

// Shown at 80 × 5: a 641 × 40 picture decodes at an eighth.
ShownSize eighth(int, int) { return {80, 5}; }

}  // namespace

class EarlyDecodeTest : public DecodeTest {
 protected:
  std::string file = writeFile("early.jpg", CompressJpeg(641, 40, false, ramp));
};

TEST_F(EarlyDecodeTest, TheSameDecodeIsTheLoadersPictureOnceAndAsksTheShownSizeAsTheLoaderWould) {
  EarlyDecode early(file, ScreenColours::TrueColour, eighth);
  EXPECT_EQ(early.name(), file);
  std::vector<std::pair<int, int>> asked;
  // Another shown size of the same scale is the same decode.
  const DecodeOptions options{.shownSize = [&](int width, int height) {
    asked.emplace_back(width, height);
    return ShownSize{78, 4};
  }};
  std::optional<DecodeResult> taken = early.take(options);
  ASSERT_TRUE(taken);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{641, 40}}));
  const Loaded early8 = UnpackDib(AsShown(std::move(*taken), file));
  const Loaded loaded = UnpackDib(AsShown(LoadJpegFile(file, {.shownSize = eighth}), file));
  EXPECT_EQ(early8.header.biWidth, 81);
  EXPECT_EQ(early8.header.biHeight, 5);
  EXPECT_EQ(early8.rowsBytes, loaded.rowsBytes);
  EXPECT_FALSE(early.take(options));
  EXPECT_TRUE(boxes.empty());
}

// A window not yet at its full-screen size asks for less than the monitor needs.
TEST_F(EarlyDecodeTest, ASmallerShownSizeTakesTheLargerPictureDecodedForTheMonitor) {
  EarlyDecode early(file, ScreenColours::TrueColour, [](int, int) { return ShownSize{300, 20}; });
  std::optional<DecodeResult> taken = early.take({.shownSize = eighth});
  ASSERT_TRUE(taken);
  const Loaded half = UnpackDib(AsShown(std::move(*taken), file));
  EXPECT_EQ(half.header.biWidth, 321);
  EXPECT_EQ(half.header.biHeight, 20);
}

TEST_F(EarlyDecodeTest, AnotherDecodeGetsNothing) {
  const struct {
    const char* what;
    DecodeOptions options;
  } cases[] = {
      {"a larger scale",
       {.shownSize =
            [](int, int) {
              return ShownSize{300, 20};
            }}},
      {"the whole picture", {}},
      {"a palette screen", {.screen = ScreenColours::Palette, .shownSize = eighth}},
      {"a gate", {.shownSize = eighth, .gate = [](int, int, int) { return true; }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EarlyDecode early(file, ScreenColours::TrueColour, eighth);
    EXPECT_FALSE(early.take(c.options));
  }
}

TEST_F(EarlyDecodeTest, AFileThatCannotBeReadGivesTheLoadersError) {
  EarlyDecode early(path("missing.jpg"), ScreenColours::TrueColour, eighth);
  std::optional<DecodeResult> taken = early.take({.shownSize = eighth});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->fault(), LoadJpegFile(path("missing.jpg")).fault());
}

// The decode's row checks run on its own thread, which must leave the event system alone: a
// thread marked so sees no input, nor does any other once the application exists.
TEST_F(EarlyDecodeTest, InputIsSeenOnlyFromTheGuiThread) {
  ASSERT_TRUE(QCoreApplication::instance());
  QueueSyntheticInput(SyntheticInput::KeyPress);
  bool seenElsewhere = true, seenMarked = true;
  std::thread([&] { seenElsewhere = InputWaiting(); }).join();
  std::thread([&] {
    SeeNoInputOnThisThread();
    seenMarked = InputWaiting();
  }).join();
  EXPECT_FALSE(seenElsewhere);
  EXPECT_FALSE(seenMarked);
  EXPECT_TRUE(InputWaiting());
  ClearSyntheticInput();
}
