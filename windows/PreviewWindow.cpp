/*
 * Setup loads the picture first, since its size decides the window's when none is saved. After
 * that, each paint compares the client area with the picture's proportions, asks for a
 * better-fitting window if needed and draws at the fitted size at once. Paint and the resize
 * handler share the last fitted size, which tells the window's own moves from other size changes.
 */
#include "windows/PreviewWindow.h"

#include <algorithm>

#include "platform/ui/EffectPacer.h"
#include "platform/ui/Screen.h"

namespace {

// Where every preview window opens, in screen pixels.
constexpr int kPreviewLeft = 30;
constexpr int kPreviewTop = 40;

}  // namespace

// The slot is not filled here, only emptied by the destructor. It and the saved size are held by
// address, so both must outlive the window.
TPreviewWindow::TPreviewWindow(TWindowsObject* parent, ShowMedia& media, std::string title, std::string path,
                               TWindow** slot, SIZE& savedSize)
    : TDisplayWindow(parent, std::move(title), media), SlotPointer(slot), savedSize_(savedSize) {
  Attr.Style = WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  FileToShow = std::move(path);
  Render.EntryPath = FileToShow;
  Render.Pictures = 1;
  Render.Palette = 0;
  Render.ClearScreen = false;
  Render.DisplayFileNames = false;
  SoundEnabled = false;
  EffectList.reset();
}

// The picture and its palette go with the display window.
TPreviewWindow::~TPreviewWindow() {
  PictureReady = false;
  if (SlotPointer) *SlotPointer = nullptr;
}

void TPreviewWindow::GetWindowClass(WNDCLASS& windowClass) {
  TDisplayWindow::GetWindowClass(windowClass);
  windowClass.style |= CS_OWNDC | CS_BYTEALIGNWINDOW;
  windowClass.background = ClassBrush::Solid(RGB(0, 0, 0));
  windowClass.icon = "ICON_1";
}

RECT TPreviewWindow::PictureArea() const { return GetDesktopRect(); }

SIZE TPreviewWindow::frameSize() const {
  const RECT outer = GetWindowRect();
  const RECT client = GetClientRect();
  return {outer.width() - client.width(), outer.height() - client.height()};
}

void TPreviewWindow::SetupWindow() {
  TDisplayWindow::SetupWindow();
  if (!PictureReady) PictureReady = LoadPicture(&FileToShow, false);
  if (!PictureReady) {
    // A window that closes at once need not flash on the screen first.
    Attr.Style &= ~WS_VISIBLE;
    // Posted, so that setup returns before the close is handled.
    Post(Close{});
    return;
  }
  SIZE outer = savedSize_;
  if (outer.cx == 0 || outer.cy == 0) {
    const SIZE frame = frameSize();
    const RECT screen = GetDesktopRect();
    const float ratio = float(PictureWidth) / float(PictureHeight);
    int w = frame.cx + PictureWidth;
    int h = frame.cy + PictureHeight + 1;
    // A picture far wider or taller than the screen keeps at least one pixel across.
    if (w + 30 > screen.right) {
      PictureWidth = std::max(1, PictureWidth - (w - screen.right + 50));
      PictureHeight = std::max(1, int(float(PictureWidth) / ratio));
      w = frame.cx + PictureWidth;
      h = frame.cy + PictureHeight;
    }
    // Tests the height left by the width fit. Shrinking here narrows the picture further, so the
    // width still fits.
    if (h + 40 > screen.bottom) {
      PictureHeight = std::max(1, PictureHeight - (h - screen.bottom + 60));
      PictureWidth = std::max(1, int(float(PictureHeight) * ratio));
      w = frame.cx + PictureWidth;
      h = frame.cy + PictureHeight;
    }
    outer = {w, h};
  }
  MoveWindow(kPreviewLeft, kPreviewTop, outer.cx, outer.cy, false);
  Render.AutoSize = true;
  ClearOnce = false;
}

void TPreviewWindow::Paint(DeviceContext& dc, PAINTSTRUCT&) {
  if (!Dib || !PictureReady) return;
  const RECT client = GetClientRect();
  int cw = client.width();
  int ch = client.height();
  const bool snapped = cw == snapped_.cx && ch == snapped_.cy;
  if (!snapped && (PictureWidth != cw || PictureHeight != ch) && cw > 0 && ch > 0) {
    const float picture = float(PictureWidth) / float(PictureHeight);
    // An 800 × 600 picture in a 1000 × 600 client is the narrower, so cw drops to 800 and ch
    // stays.
    if (picture < float(cw) / float(ch))
      cw = int(float(ch) * float(PictureWidth) / float(PictureHeight));
    else if (picture > float(cw) / float(ch))
      ch = int(float(cw) / picture);
    if ((cw != client.width() || ch != client.height()) && (cw != snapped_.cx || ch != snapped_.cy)) {
      // Stored before the move, so that onResize finds the new client size equal to it and keeps
      // it.
      snapped_ = {cw, ch};
      const RECT outer = GetWindowRect();
      const SIZE frame = frameSize();
      MoveWindow(outer.left, outer.top, cw + frame.cx, ch + frame.cy, false);
    }
  }
  RunSteps(RenderPicture(dc, 0, 0, Dib, cw, ch));  // no effects: no steps
}

void TPreviewWindow::onResize(const Resize&) {
  savedSize_ = {Attr.W, Attr.H};
  const RECT client = GetClientRect();
  // No client area with pixels equals (0, 0), so the next paint measures afresh.
  if (client.width() != snapped_.cx || client.height() != snapped_.cy) snapped_ = {0, 0};
}
