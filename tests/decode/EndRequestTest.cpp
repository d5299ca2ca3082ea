/*
 * Raises SIGTERM in the middle of a load and checks that each reader in the table stops, whether
 * or not it was asked to stop on input. A picture is first loaded undisturbed, then again with the
 * signal due, after which the event loop is turned until the request reaches its callback. The
 * termination state outlasts a single load, so each round registers the callback anew.
 */
#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <functional>
#include <string>

#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "JpegBuilder.h"
#include "PictureWriters.h"
#include "decode/GifDecoder.h"
#include "decode/HeifLoader.h"
#include "decode/JpegLoader.h"
#include "decode/JxlLoader.h"
#include "decode/PngLoader.h"
#include "decode/TiffLoader.h"
#include "decode/WebpLoader.h"
#include "platform/ui/Termination.h"

namespace {

constexpr int Width = 48, Height = 64;

// Squares of 8 x 8 pixels, white where x / 8 + y / 8 is odd: (8, 0) is white, (8, 8) dark blue.
Rgba stripes(int x, int y) { return (x / 8 + y / 8) % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 128, 255}; }

Bytes stripedGif() {
  GifSpec spec;
  spec.width = Width;
  spec.height = Height;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) spec.pixels.push_back(uint8_t((x / 8 + y / 8) % 2));
  return BuildGif(spec);
}

using Reader = DecodeResult (*)(const std::string& name, const DecodeOptions& options);

// The encoder is kept as a function, so a picture is made only when the test reaches its row.
struct Picture {
  const char* name;
  std::function<Bytes()> encode;
  Reader read;
};

const Picture pictures[] = {
    {"a.png", [] { return EncodePng(Width, Height, PngKind::Rgb8, stripes); }, LoadPngFile},
    {"a.webp", [] { return EncodeWebp(Width, Height, true, false, stripes); }, LoadWebpFile},
    {"a.heic", [] { return EncodeHeif(Width, Height, HeifCodec::Hevc, false, stripes); }, LoadHeifFile},
    {"a.tif", [] { return EncodeTiff(Width, Height, {.rowsPerStrip = 1}, stripes); }, LoadTiffFile},
    {"a.jxl", [] { return EncodeJxl(Width, Height, {}, stripes); }, LoadJxlFile},
    {"a.jpg",
     [] {
       return CompressJpeg(Width, Height, false, [](int x, int y) {
         const Rgba c = stripes(x, y);
         return Rgb{c.r, c.g, c.b};
       });
     },
     LoadJpegFile},
    {"a.gif", stripedGif, LoadGifFile},
};

}  // namespace

class EndRequest : public DecodeTest {
 protected:
  // The test's callback captures a local counter by reference, so it must be replaced before a
  // later request could call it, even when an ASSERT ended the test early.
  void TearDown() override { OnTerminationRequest({}); }
};

// The signal comes from a timer that the load's first look at the event system runs, so it
// arrives once the load has begun and before its last row.
TEST_F(EndRequest, ASignalDuringALoadStopsItAtOnceWhetherOrNotInputWouldAndTheRequestStillArrives) {
  for (const bool abortOnInput : {false, true})
    for (const Picture& picture : pictures) {
      SCOPED_TRACE(std::string(picture.name) + (abortOnInput ? " stopping on input" : ""));
      const std::string file = writeFile(picture.name, picture.encode());
      // Proves the file itself loads, so that the fault below can only come from the signal.
      ASSERT_TRUE(picture.read(file, {.abortOnInput = abortOnInput}));
      int requests = 0;
      OnTerminationRequest([&] { ++requests; });
      QTimer::singleShot(0, [] { std::raise(SIGTERM); });
      DecodeResult stopped = picture.read(file, {.abortOnInput = abortOnInput});
      EXPECT_TRUE(TerminationRequested()) << "the load never looked at the event system";
      EXPECT_EQ(stopped.fault(), DecodeFault::StoppedByInput);
      EXPECT_FALSE(AsShown(std::move(stopped), file));
      // Delivery may take several turns of the loop; the limit of 100 makes a lost request fail
      // the test instead of hanging it.
      for (int turn = 0; turn < 100 && requests == 0; ++turn) QCoreApplication::processEvents();
      EXPECT_EQ(requests, 1);
      // Once the program has been told, a new run of it starts without a request.
      OnTerminationRequest([&] { ++requests; });
      // A request still standing would stop this load too, even with abortOnInput false.
      EXPECT_TRUE(picture.read(file, {.abortOnInput = abortOnInput}));
    }
  EXPECT_TRUE(boxes.empty());
}
