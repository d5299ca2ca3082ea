#include <cstdint>

#include "decode/BitmapFile.h"
#include "display/render/Renderer.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/system/Random.h"

namespace {

// How a display window is set up for the picture. The input is a whole BMP file, and its last
// four bytes also choose the setup, so that any picture file is a seed and a mutation of its
// end tries another setup.
struct Setup {
  bool autoSize = false;
  bool clearScreen = false;
  bool effects = false;  // drawn through memory, then copied onto the window
  bool highDensity = false;
  bool nine = false;  // a grid of 9 cells, otherwise of 4
  int cellCounter = 0;
  int width = 24;
  int height = 16;
  unsigned seed = 0;  // of the collage's places
};

Setup setupOf(const uint8_t* data, std::size_t size) {
  Setup setup;
  if (size < 4) return setup;
  const uint8_t* choice = data + size - 4;
  setup.autoSize = (choice[0] & 1) != 0;
  setup.clearScreen = (choice[0] & 2) != 0;
  setup.effects = (choice[0] & 4) != 0;
  setup.highDensity = (choice[0] & 8) != 0;
  setup.nine = (choice[0] & 16) != 0;
  setup.cellCounter = choice[0] >> 5;
  setup.width = 1 + choice[1] % 64;
  setup.height = 1 + choice[2] % 64;
  setup.seed = choice[3];
  return setup;
}

// A window whose effect is one copy of the whole memory picture: the effects' own drawing is
// not what these harnesses try, and their many steps would slow every run.
struct EffectWindow final : RenderCalls {
  explicit EffectWindow(bool effects) : effects(effects) {}
  bool HasEffectList() const override { return effects; }
  int ChooseEffect() override { return 0; }
  Steps<> RunEffect(int, DeviceContext& memory, int width, int height, DeviceContext& window, int x, int y) override {
    BitBlt(window, x, y, width, height, memory, 0, 0, SRCCOPY);
    co_return;
  }
  void DrawCaption(DeviceContext&, int, int, int, int, int, int, int) override {}
  const bool effects;
};

// Draws the picture twice into an area of a window laid out as `pictures` says (the second time
// into the next cell, with the palette the first built), then captures the window as a screen of
// those colours shows it. The capture must be a whole picture.
void drawInLayout(const uint8_t* data, std::size_t size, int pictures, bool fixedPalette, ScreenColours screen) {
  const Setup setup = setupOf(data, size);
  static FuzzInput file;
  const std::string& path = file.hold(data, size);
  SRand(setup.seed);

  // The area lies a few units in from the window's corner, as below a window's frame.
  constexpr int inset = 3;
  const int windowWidth = setup.width + inset, windowHeight = setup.height + inset;
  Bitmap surface(windowWidth, windowHeight, setup.highDensity ? 2.0 : 1.0, BlockReuse::Kept);
  if (!surface) return;
  SurfaceDC window(surface, nullptr);
  RenderState state;
  state.Pictures = pictures;
  state.AutoSize = setup.autoSize;
  state.ClearScreen = setup.clearScreen;
  state.Palette = fixedPalette ? 1 : 0;
  state.CellCounter = setup.cellCounter % (setup.nine ? 9 : 4);
  EffectWindow calls(setup.effects);
  for (int shown = 0; shown < 2; ++shown) {
    PackedDib dib = ReadBitmapFile(path).takePicture();
    if (!dib) return;
    RenderPicture(state, calls, window, inset, inset, dib, setup.width, setup.height);
  }
  const PackedDib capture = CaptureWindow(state, window, windowWidth, windowHeight, screen);
  RequireRowsInBlock(capture);
}

}  // namespace

void FuzzGridInput(const uint8_t* data, std::size_t size) {
  drawInLayout(data, size, setupOf(data, size).nine ? 9 : 4, false, ScreenColours::TrueColour);
}

void FuzzCollageInput(const uint8_t* data, std::size_t size) {
  drawInLayout(data, size, 0, false, ScreenColours::TrueColour);
}

// The fixed palette of an 8-bit screen, in each layout: the last byte's top bits choose one.
void FuzzPaletteInput(const uint8_t* data, std::size_t size) {
  const int layouts[] = {1, 4, 9, 0};
  const int pictures = size < 1 ? 1 : layouts[data[size - 1] >> 6];
  drawInLayout(data, size, pictures, true, ScreenColours::Palette);
}
