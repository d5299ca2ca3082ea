/*
 * Runs one effect from a drawn picture onto an off-screen window and writes what the window shows.
 * EffectCommand parses the options, renders the file to the asked size and puts it into a memory
 * DC as the effect's source. runEffect then plays the effect on a fresh EffectSurface, where a
 * yield observer counts the steps and saves frames. If frames are wanted without an interval, the
 * effect runs twice: once to count and once to write.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "decode/BitmapFile.h"
#include "display/effects/RunEffect.h"
#include "display/render/PictureFacts.h"
#include "display/render/RenderState.h"
#include "display/render/RenderedPicture.h"
#include "display/render/Renderer.h"
#include "platform/gdi/RasterDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/ui/EffectPacer.h"
#include "tools/lumavist-picture/Commands.h"

namespace {

// Parts of the window that the effect has not drawn yet show up in this colour in a written frame.
constexpr uint32_t MAGENTA = 0xFF00FF;
// Frames written when --every is not given: about this many per effect.
constexpr long long FRAMES_PER_EFFECT = 24;

struct EffectOptions {
  int effect = -1;
  std::string file;
  int width = 0, height = 0;
  unsigned speed = 150;
  std::string out = "effect.bmp";
  std::string framesDirectory;
  // Zero means that no interval was given; the parser accepts positive values alone, so the two
  // cannot be confused.
  long long every = 0;
};

// The extra %c catches trailing text: "12" converts one field and passes, "12x" converts two and
// is refused.
bool parseNumber(const std::string& text, long long& value) {
  char rest = 0;
  return std::sscanf(text.c_str(), "%lld%c", &value, &rest) == 1;
}

bool parseOptions(const std::vector<std::string>& arguments, EffectOptions& options) {
  if (arguments.size() < 3) return false;
  long long number = 0;
  // The ID must fit a signed 16-bit number.
  if (!parseNumber(arguments[0], number) || number < -32768 || number > 32767) return false;
  options.effect = static_cast<int>(number);
  options.file = arguments[1];
  if (!parseSize(arguments[2], options.width, options.height)) return false;
  // Options come as name and value pairs, so a name at the end without a value is refused. A value
  // out of range fails its own branch and falls through to the last one: "--speed 70000" gives the
  // usage text.
  for (std::size_t i = 3; i < arguments.size(); i += 2) {
    if (i + 1 >= arguments.size()) return false;
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--speed" && parseNumber(value, number) && number >= 0 && number <= 65535)
      options.speed = static_cast<unsigned>(number);
    else if (name == "--out")
      options.out = value;
    else if (name == "--frames")
      options.framesDirectory = value;
    else if (name == "--every" && parseNumber(value, number) && number > 0)
      options.every = number;
    else
      return false;
  }
  return true;
}

// The window-sized surface the effect draws on, first all magenta, counting the copies that reach it.
struct EffectSurface {
  // The callback holds this object's address, so a surface must stay where it was built. The
  // bitmap and the counter are declared before dc because dc draws on the one and its callback
  // changes the other.
  EffectSurface(int width, int height) : bitmap(width, height), dc(bitmap, [this](const RECT&) { ++copies; }) {
    // These pixels go straight into the bitmap, past dc, so they do not count as copies.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, MAGENTA);
  }
  Bitmap bitmap;
  long long copies = 0;
  SurfaceDC dc;
};

bool writeSurface(EffectSurface& surface, const std::string& path) {
  PackedDib capture = CaptureWindow(RenderState{}, surface.dc, surface.bitmap.width(), surface.bitmap.height(),
                                    ScreenColours::TrueColour);
  return capture && WriteBitmapFile(capture, path);
}

struct EffectCounts {
  long long steps = 0, copies = 0;
};

// Runs the effect onto a fresh surface; every n-th step (none when every is 0) goes to the frames directory.
EffectCounts runEffect(const EffectOptions& options, MemoryDC& picture, const std::string& out, long long every,
                       bool& written) {
  EffectSurface surface(options.width, options.height);
  EffectCounts counts;
  written = true;
  // The observer refers to locals of this function and must be removed before it returns.
  SetYieldObserver([&] {
    ++counts.steps;
    if (every && counts.steps % every == 0) {
      // The zeros keep the frames in order when sorted by name: with an interval of 5 the first
      // files are step-000005.bmp and step-000010.bmp.
      char name[32];
      std::snprintf(name, sizeof name, "step-%06lld.bmp", counts.steps);
      // The write stands before the && so that later frames are still tried after one has failed,
      // while the failure is remembered.
      written = writeSurface(surface, (std::filesystem::path(options.framesDirectory) / name).string()) && written;
    }
  });
  RunEffect(options.effect, picture, options.width, options.height, surface.dc, 0, 0,
            static_cast<uint16_t>(options.speed));
  SetYieldObserver(nullptr);
  counts.copies = surface.copies;
  // The counting run passes an empty name and leaves no file behind.
  if (!out.empty()) written = writeSurface(surface, out) && written;
  return counts;
}

}  // namespace

int EffectCommand(const std::vector<std::string>& arguments) {
  EffectOptions options;
  if (!parseOptions(arguments, options)) {
    std::fprintf(stderr,
                 "usage: lumavist-picture effect ID FILE WIDTHxHEIGHT [--speed S] [--out FILE] [--frames DIR] "
                 "[--every N]\n");
    return 1;
  }
  PackedDib picture = loadPicture(options.file);
  if (!picture) return 1;
  PackedDib drawn = RenderedPicture(picture, options.width, options.height);
  // The lock is held to the end of the function, because the copy into the memory DC reads the
  // bytes through it.
  const auto lock = std::as_const(drawn).lock();
  const auto facts = lock ? ReadPictureFacts(lock.bytes()) : std::nullopt;
  Bitmap memoryBitmap(options.width, options.height);
  if (!facts || !memoryBitmap) {
    std::fprintf(stderr, "%s: nothing could be drawn\n", options.file.c_str());
    return 1;
  }
  MemoryDC memory;
  memory.SelectObject(memoryBitmap);
  // The header and the pixels lie in one block, so the pixels are found by their offset in it.
  SetDIBitsToDevice(memory, 0, 0, options.width, options.height, 0, 0, 0, options.height, lock.bytes(),
                    facts->bitsOffset, DIB_RGB_COLORS);

  SetEffectPacing(false);
  bool written = true;
  // A given interval stands. A missing one is rounded up below: 100 steps give (100 + 23) / 24 = 5
  // and so 20 frames. The lower bound of 1 matters for an effect without steps, where 0 would mean
  // that no frames are wanted.
  long long every = options.every;
  if (!options.framesDirectory.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.framesDirectory, error);
    // A first run counts the steps, so that the frames spread over the whole effect.
    if (!every)
      every =
          std::max(1LL, (runEffect(options, memory, "", 0, written).steps + FRAMES_PER_EFFECT - 1) / FRAMES_PER_EFFECT);
  } else {
    // Without a directory there is nowhere to put frames, so a given interval has no effect.
    every = 0;
  }
  const EffectCounts counts = runEffect(options, memory, options.out, every, written);
  std::printf("steps=%lld copies=%lld\n", counts.steps, counts.copies);
  // Status 2 stands for a result that could not be written, 1 for bad arguments or no picture.
  if (!written) {
    std::fprintf(stderr, "%s: not written\n", options.framesDirectory.empty() ? options.out.c_str() : "frames");
    return 2;
  }
  return 0;
}
