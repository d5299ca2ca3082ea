/*
 * Draws one picture as a coroutine that can suspend while its effect runs. Render::run() locks the
 * picture, reads its facts, prepares the palette and hands over to drawSingle() or drawCell().
 * Each of these draws into a memory bitmap when the window has an effect list and the memory can
 * be had, otherwise directly onto the window. The palette description, grid position, drawing
 * threads and repaint bitmap live in RenderState and carry over to the next picture. GDI objects
 * belong to the Render object, and finish() deselects them before they are destroyed.
 */
#include "display/render/Renderer.h"

#include <utility>

#include "display/render/FixedPalette.h"
#include "display/render/PictureFacts.h"
#include "display/render/PictureLayout.h"
#include "platform/system/Random.h"
#include "platform/system/ReportError.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/MessageQueue.h"

namespace {

// Lets the system run during the long drawing calls; takes nothing from the queue.
void Yield() { YieldToSystem(); }

// One call of RenderPicture: the objects it makes and selects, released in order by finish().
class Render {
 public:
  Render(RenderState& state, RenderCalls& calls, DeviceContext& hdc, int x, int y, PackedDib& dib, int w, int h)
      : state(state), calls(calls), hdc(hdc), x(x), y(y), w(w), h(h), dib(dib) {}
  // Stopped before its end (its window goes mid-effect), it releases what it holds all the same.
  ~Render() { finish(); }
  // A copy would restore the same selections a second time.
  Render(const Render&) = delete;
  Render& operator=(const Render&) = delete;

  Steps<bool> run();

 private:
  bool rebuildPaletteDescription();
  void fillPaletteDescription();
  bool havePalette();
  Steps<> drawSingle();
  Steps<> drawCell(CellFit cell);
  bool makeMemory(int width, int height);
  void realizeInMemory();
  void stretch(DeviceContext& dc, int atX, int atY, int width, int height);
  void finish();

  RenderState& state;
  RenderCalls& calls;
  DeviceContext& hdc;
  const int x, y, w, h;
  PackedDib& dib;

  // Holds the picture's bytes in place; picture.colorTable points into them.
  DibLock<const uint8_t> lock;
  PictureFacts picture{};

  std::unique_ptr<Palette> palette;
  bool windowPaletteSelected = false;
  Palette* previousWindowPalette = nullptr;
  std::unique_ptr<DeviceContext> memory;
  std::unique_ptr<Bitmap> memoryBitmap;
  bool memoryPaletteSelected = false;
  Palette* previousMemoryPalette = nullptr;
  Bitmap* previousBitmap = nullptr;
};

Steps<bool> Render::run() {
  // Dropped before any check, so a drawing that fails early leaves no old repaint bitmap behind.
  state.RepaintBitmap.reset();
  lock = std::as_const(dib).lock();
  if (!lock) co_return false;
  const auto facts = ReadPictureFacts(lock.bytes());
  if (!facts) co_return false;
  picture = *facts;

  if (state.PaletteNeeded && picture.indexed() && !rebuildPaletteDescription()) co_return false;
  Yield();
  fillPaletteDescription();
  // In a grid or collage the first palette built serves every later picture, since they
  // share the screen. A picture without a colour table builds none, so it leaves the choice
  // to the next one that has: otherwise no indexed picture could ever be drawn after it.
  if (state.Pictures != 1 && picture.indexed()) state.PaletteNeeded = false;

  Yield();
  if (havePalette() && w > 0 && h > 0 && picture.width > 0 && picture.height > 0) {
    if (state.Pictures == 1) {
      co_await drawSingle();
    } else if (state.Pictures > 1) {
      const CellFit cell = FitGridCell(picture.width, picture.height, w, h, state.Pictures, state.CellCounter);
      // Advanced before the effect starts, so the next picture gets its own cell even if this
      // drawing is destroyed halfway. With 4 pictures the counter goes 0, 1, 2, 3, 0.
      state.CellCounter = (state.CellCounter + 1) % state.Pictures;
      co_await drawCell(cell);
    } else {
      // Two statements fix which number is drawn first; as call arguments their order would be
      // unspecified.
      const int r1 = Rand();
      const int r2 = Rand();
      co_await drawCell(FitCollagePiece(picture.width, picture.height, w, h, r1, r2));
    }
  }
  finish();
  co_return true;
}

bool Render::rebuildPaletteDescription() {
  state.PaletteBlock = PaletteDescription();  // the old one goes first, for memory may be short
  state.PaletteBlock = PaletteDescription::Allocate(picture.colorCount);
  if (state.PaletteBlock) return true;
  reportError("NOT ENOUGH MEMORY FOR LUMAVIST");
  return false;
}

void Render::fillPaletteDescription() {
  // When no rebuild was due, the block still describes an earlier picture and may have fewer
  // entries than this one's colour table, so it must not be written.
  if (picture.colorCount == 0 || !state.PaletteNeeded || !picture.indexed()) return;
  for (int i = 0; i < picture.colorCount; ++i) {
    if (state.Palette != 0) {
      // The fixed palette has 256 entries; a longer table keeps the rest black.
      if (i >= static_cast<int>(FixedPalette.size())) break;
      state.PaletteBlock.setEntry(i, FixedPalette[i].red, FixedPalette[i].green, FixedPalette[i].blue);
    } else {
      const uint8_t* entry = picture.colorTable + static_cast<std::size_t>(i) * picture.colorEntrySize;
      // DIB colour tables store blue, green, red; the palette wants red first.
      state.PaletteBlock.setEntry(i, entry[2], entry[1], entry[0]);
    }
  }
}

// Creates the window's palette from the description and selects it into the window's context.
// A picture with a colour table is not drawn without one.
bool Render::havePalette() {
  if (const PaletteDescription* description = state.LogPalette())
    palette = CreatePalette({description->data(), description->size()});
  // A 16, 24 or 32-bit picture may come before any description exists and is drawn without a
  // palette.
  if (!palette) return !picture.indexed();
  previousWindowPalette = SelectPalette(hdc, palette.get(), false);
  windowPaletteSelected = previousWindowPalette != nullptr;
  return windowPaletteSelected || !picture.indexed();
}

// False sends the caller to the direct path, either for want of an effect list or of memory. One
// of the two objects may exist even then; finish() copes with that.
bool Render::makeMemory(int width, int height) {
  if (!calls.HasEffectList()) return false;
  memory = CreateCompatibleDC(hdc);
  memoryBitmap = CreateCompatibleBitmap(hdc, width, height);
  return memory && memoryBitmap;
}

// Needs memory to exist. The palette is not null for an indexed picture, since havePalette() has
// refused the drawing otherwise. UnrealizeObject makes the following RealizePalette map the
// colours afresh.
void Render::realizeInMemory() {
  Yield();
  if (picture.indexed()) {
    UnrealizeObject(*palette);
    previousMemoryPalette = SelectPalette(*memory, palette.get(), false);
    memoryPaletteSelected = previousMemoryPalette != nullptr;
    RealizePalette(*memory);
  }
  Yield();
}

// Scales the whole picture into the given rectangle, so the lock must still be held. The threads
// are made on first use, and dc is tied to them just for this call.
void Render::stretch(DeviceContext& dc, int atX, int atY, int width, int height) {
  if (!state.DrawingThreads) state.DrawingThreads = std::make_unique<BandThreads>();
  dc.DrawWith(state.DrawingThreads.get());
  StretchDIBits(dc, atX, atY, width, height, 0, 0, picture.width, picture.height, lock.bytes(), picture.bitsOffset,
                DIB_RGB_COLORS, SRCCOPY);
  dc.DrawWith(nullptr);
}

Steps<> Render::drawSingle() {
  // This clears the window itself, so an effect starts from black rather than from the previous
  // picture.
  if (state.ClearScreen) PatBlt(hdc, x, y, w, h, BLACKNESS);
  const bool throughMemory = makeMemory(w, h);
  if (throughMemory) {
    previousBitmap = SelectObject(*memory, *memoryBitmap);
    realizeInMemory();
  } else {
    Yield();
  }

  const SingleFit fit = FitSingle(picture.width, picture.height, w, h, state.AutoSize);
  if (throughMemory) {
    // The new bitmap's contents are undefined, and the picture may leave margins, so all of it is
    // filled first.
    PatBlt(*memory, 0, 0, w, h, BLACKNESS);
    Yield();
    if (fit.scaled) SetStretchBltMode(*memory, COLORONCOLOR);
    stretch(*memory, fit.x, fit.y, fit.width, fit.height);
  } else {
    // havePalette() only selected the palette; it must be realized before pixels are drawn with
    // it.
    RealizePalette(hdc);
    if (!fit.exact) PatBlt(hdc, x, y, w, h, BLACKNESS);
    if (fit.scaled) {
      Yield();
      SetStretchBltMode(hdc, COLORONCOLOR);
      stretch(hdc, x + fit.x, y + fit.y, fit.width, fit.height);
    } else {
      // Copies the pixels unscaled: here fit.width and fit.height are the picture's own size.
      SetDIBitsToDevice(hdc, x + fit.x, y + fit.y, picture.width, picture.height, 0, 0, 0, picture.height, lock.bytes(),
                        picture.bitsOffset, DIB_RGB_COLORS);
    }
  }
  if (fit.scaled) Yield();

  Yield();
  if (throughMemory) {
    // In memory the area's corner is (0, 0); the direct path passes x and y instead.
    calls.DrawCaption(*memory, w, h, 900, 3, 10, 0, 0);
    Yield();
    const int effect = calls.ChooseEffect();
    // The drawing can stay suspended here, so the memory context and its bitmap must live on until
    // the effect ends.
    co_await calls.RunEffect(effect, *memory, w, h, hdc, x, y);
  } else {
    calls.DrawCaption(hdc, w, h, 900, 3, 10, x, y);
  }
}

Steps<> Render::drawCell(CellFit cell) {
  const bool throughMemory = makeMemory(cell.cellWidth, cell.cellHeight);
  if (throughMemory) {
    realizeInMemory();
  } else {
    Yield();
  }

  if (throughMemory) {
    previousBitmap = SelectObject(*memory, *memoryBitmap);
    if (cell.needsClearing) PatBlt(*memory, 0, 0, cell.cellWidth, cell.cellHeight, BLACKNESS);
    Yield();
    SetStretchBltMode(*memory, COLORONCOLOR);
    // The fit is relative to the area but the bitmap holds one cell, so the cell's corner is
    // subtracted: a picture at 70 in a cell at 66 starts at 4.
    stretch(*memory, cell.pictureX - cell.cellX, cell.pictureY - cell.cellY, cell.pictureWidth, cell.pictureHeight);
    Yield();
    // The cell bitmap now holds the picture: nothing needs it again.
    lock = {};
    // The lock is let go first because it refers to the block released here. From this point
    // picture.colorTable must not be read.
    dib = PackedDib();
    calls.DrawCaption(*memory, cell.cellWidth, cell.cellHeight, 700, 2, 8, 0, 0);
    Yield();
    const int effect = calls.ChooseEffect();
    co_await calls.RunEffect(effect, *memory, cell.cellWidth, cell.cellHeight, hdc, x + cell.cellX, y + cell.cellY);
  } else {
    RealizePalette(hdc);
    if (cell.needsClearing) PatBlt(hdc, x + cell.cellX, y + cell.cellY, cell.cellWidth, cell.cellHeight, BLACKNESS);
    Yield();
    SetStretchBltMode(hdc, COLORONCOLOR);
    stretch(hdc, x + cell.pictureX, y + cell.pictureY, cell.pictureWidth, cell.pictureHeight);
    Yield();
    calls.DrawCaption(hdc, cell.cellWidth, cell.cellHeight, 700, 2, 8, x + cell.cellX, y + cell.cellY);
  }
}

// Runs at the end of run() and again from the destructor. The second call does nothing, because
// the flags are cleared and memory is null, so RepaintBitmap keeps its bitmap. Palettes are
// deselected before palette.reset(), and the bitmap leaves its context before that is destroyed.
void Render::finish() {
  if (std::exchange(windowPaletteSelected, false)) SelectPalette(hdc, previousWindowPalette, false);
  if (std::exchange(memoryPaletteSelected, false)) SelectPalette(*memory, previousMemoryPalette, false);
  palette.reset();
  if (memory) {
    if (previousBitmap) SelectObject(*memory, *previousBitmap);
    memory.reset();
    state.RepaintBitmap = std::move(memoryBitmap);
  }
}

}  // namespace

Steps<bool> RenderSteps(RenderState& state, RenderCalls& calls, DeviceContext& hdc, int x, int y, PackedDib& dib, int w,
                        int h) {
  // Render lives in the coroutine's frame, so destroying the steps runs its destructor. It keeps
  // references: state, calls, hdc and dib must outlive the steps.
  Render render(state, calls, hdc, x, y, dib, w, h);
  co_return co_await render.run();
}

bool RenderPicture(RenderState& state, RenderCalls& calls, DeviceContext& hdc, int x, int y, PackedDib& dib, int w,
                   int h) {
  return RunSteps(RenderSteps(state, calls, hdc, x, y, dib, w, h));
}
