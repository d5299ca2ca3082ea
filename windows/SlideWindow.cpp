#include "windows/SlideWindow.h"

#include <algorithm>

#include "decode/PictureKind.h"
#include "dialogs/NextFileDialog.h"
#include "display/effects/SelectedEffects.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/system/TickCount.h"
#include "platform/ui/Application.h"
#include "platform/ui/DesktopSaverHold.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "windows/SlideGeometry.h"

namespace {

// The bar's buttons, left to right, by their control ids.
enum class SlideButton { Stop = 101, Mode, Previous, Next, Goto, FullScreen };
constexpr int kButtonCount = 6;
constexpr int indexOf(SlideButton button) { return int(button) - int(SlideButton::Stop); }

struct ButtonPlace {
  const char* text;
  int x;
  int width;
};
constexpr ButtonPlace kButtons[kButtonCount] = {{"Stop", 0, 56}, {"Manual", 56, 72}, {"<<", 128, 40},
                                                {">>", 168, 40}, {"Goto", 208, 56},  {"Full Scrn", 264, 76}};

// A handler's load and render are manual until the picture is on, whatever the mode.
class ManualUntilShown {
 public:
  explicit ManualUntilShown(bool& manualMode) : mode_(manualMode), saved_(manualMode) { mode_ = true; }
  ~ManualUntilShown() { mode_ = saved_; }
  ManualUntilShown(const ManualUntilShown&) = delete;
  ManualUntilShown& operator=(const ManualUntilShown&) = delete;

 private:
  bool& mode_;
  bool saved_;
};

}  // namespace

TSlideWindow::TSlideWindow(TWindowsObject* parent, ShowMedia& media, std::string title, ShowWindows& shows,
                           TWindow** slot, bool startWindowed, bool startAutomatic)
    : TDisplayWindow(parent, std::move(title), media),
      SlotPointer(slot),
      StartWindowed(startWindowed),
      StartAutomatic(startAutomatic),
      shows_(shows) {
  Attr.Style = WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  EffectList = LoadSelectedEffects();
  using enum SettingReader;
  EffectsOrder = int(ReadSettingNumber({Setting::EffectsOrder, SlideWindow}));
  EffectSpeed = int(ReadSettingNumber({Setting::EffectSpeed, SlideWindow}));
  Deadline = 0;
  Interval = IntervalFromSeconds(ReadSettingNumber({Setting::MainSetupDisplayInterval, SlideWindow}));
  Render.AutoSize = ReadSettingFlag({Setting::MainSetupAutoSize, SlideWindow});
  ClearOnce = ReadSettingFlag({Setting::MainSetupClear, SlideWindow});
  Render.Pictures = int(ReadSettingNumber({Setting::MainSetupPictures, SlideWindow}));
  Render.DisplayFileNames = ReadSettingFlag({Setting::MainSetupDisplayFileNames, SlideWindow});
  SoundEnabled = ReadSettingFlag({Setting::MainSetupSoundEnabled, SlideWindow});
  LibrarySection = ReadSettingText({Setting::MainSetupCurrentLibrary, SlideWindow});
  Render.Palette = int(ReadSettingNumber({Setting::MainSetupPalette, SlideWindow}));
  Render.ClearScreen = ReadSettingFlag({Setting::MainSetupClearScreen, SlideWindow});
  for (int i = 0; i < kButtonCount; ++i)
    buttons[i] = new TButton(this, int(SlideButton::Stop) + i, kButtons[i].text, kButtons[i].x, 0, kButtons[i].width,
                             ToolbarHeight, false);
  KeyList = ReadLibraryKeys(LibrarySection);
}

TSlideWindow::TSlideWindow(TWindowsObject* parent, ShowMedia& media, std::string title, ShowWindows& shows,
                           TWindow** slot, bool startWindowed, bool startAutomatic, std::vector<std::string> entries)
    : TSlideWindow(parent, media, std::move(title), shows, slot, startWindowed, startAutomatic) {
  LibrarySection.clear();
  UnstoredEntries = std::move(entries);
  // The walk through the library counts keys; an unstored library's are its positions.
  KeyList.assign(UnstoredEntries.size(), std::string());
}

// The picture, its palette and the buttons go with the display window and the framework.
TSlideWindow::~TSlideWindow() {
  PictureReady = false;
  if (SlotPointer) *SlotPointer = nullptr;
  SaveAndStopCd();
}

void TSlideWindow::GetWindowClass(WNDCLASS& windowClass) {
  TDisplayWindow::GetWindowClass(windowClass);
  windowClass.style |= CS_OWNDC | CS_BYTEALIGNCLIENT;
  windowClass.background = ClassBrush::Solid(RGB(0, 0, 0));
  windowClass.icon = "ICON_1";
}

void TSlideWindow::SetupWindow() {
  TDisplayWindow::SetupWindow();
  PendingSound.clear();
  ShownIndex = 0;
  FullScreen = false;
  EnableButtons();

  SIZE size = shows_.slideSize;
  if (size.cx == 0 || size.cy == 0) {
    const RECT desktop = GetDesktopRect();
    const SIZE frame = frameSize();
    const ClientSize area = PictureAreaFittingScreen(PictureAreaForScreenWidth(desktop.right), desktop.bottom,
                                                     kWindowTop, frame.cy + ToolbarHeight + 1);
    size = {area.width + frame.cx, area.height + frame.cy + ToolbarHeight + 1};
  }
  moveOuter(kWindowLeft, kWindowTop, size);

  if (!StartWindowed) enterFullScreen(false);
  ManualMode = !StartAutomatic;
  nameModeToSelect();
  // After the display window's set-up, which seeds the generator.
  const int count = int(KeyList.size());
  const int first = FirstEntry >= 1 && FirstEntry <= count ? FirstEntry : 1;
  if (Shuffled) shuffledOrder_.emplace(count, FirstEntry);
  // A manual show shows its first entry at once; an automatic one's look-ahead steps onto it.
  if (ManualMode)
    postShowEntry(shuffledOrder_ ? shuffledOrder_->step(+1) : first, true, false);
  else if (!shuffledOrder_)
    CurrentIndex = first - 1;
  StartCd(true);
}

// A window manager frames a window only once it is on the screen; until then the frame of
// another slide window, which has the same style, stands in for this one's, or else that of the
// main window, framed by the same window manager.
SIZE TSlideWindow::frameSize() const {
  auto frameOf = [](const TWindowsObject& window) {
    const RECT outer = window.GetWindowRect();
    const RECT client = window.GetClientRect();
    return SIZE{outer.width() - client.width(), outer.height() - client.height()};
  };
  const SIZE own = frameOf(*this);
  if (own.cx != 0 || own.cy != 0) return own;
  for (TWindow* other : shows_.table)
    if (other && other != this && other->IsWindow()) return frameOf(*other);
  if (const TApplication* application = GetApplication();
      application && application->MainWindow && application->MainWindow != this && application->MainWindow->IsWindow())
    return frameOf(*application->MainWindow);
  return own;
}

void TSlideWindow::moveOuter(int x, int y, SIZE outer) {
  // MoveWindow takes off the frame it knows of; a frame still to come is taken off here.
  const RECT known = GetWindowRect();
  const SIZE frame = frameSize();
  const int unknownWidth = frame.cx - (known.width() - GetClientRect().width());
  const int unknownHeight = frame.cy - (known.height() - GetClientRect().height());
  MoveWindow(x, y, outer.cx - unknownWidth, outer.cy - unknownHeight, false);
}

RECT TSlideWindow::pictureArea() const {
  const RECT client = GetClientRect();
  return {0, FullScreen ? 0 : ToolbarHeight + 1, client.right,
          std::max(client.bottom, FullScreen ? 0 : ToolbarHeight + 1)};
}

void TSlideWindow::drawBarLine(DeviceContext& dc) {
  if (FullScreen) return;
  Pen* previousPen = dc.SelectObject(*GetStockObject(BLACK_PEN));
  MoveTo(dc, 0, ToolbarHeight);
  LineTo(dc, GetClientRect().right, ToolbarHeight);
  dc.SelectObject(*previousPen);
}

const std::string& TSlideWindow::StepEntry(int& index, int step, bool skipNonPictures) {
  const int start = index;
  const int count = int(KeyList.size());
  std::string& path = Render.EntryPath;
  // However the walk began, every entry has been seen after `count` steps: a start outside
  // the list (before the first look-ahead) would otherwise never come round again. A shuffled
  // walk may cross into a new round, which is seen whole only after twice as many.
  const int longestWalk = std::max(count, 1) * (shuffledOrder_ ? 2 : 1);
  for (int taken = 0; taken < longestWalk; ++taken) {
    if (shuffledOrder_ && step != 0) {
      index = shuffledOrder_->step(step);
    } else {
      index += step;
      if (index < 1 || index > count) index = index > 0 ? 1 : count;
    }
    path = count == 0                ? std::string()
           : UnstoredEntries.empty() ? ReadLibraryEntry(LibrarySection, KeyList[index - 1])
                                     : UnstoredEntries[std::size_t(index - 1)];
    if (!skipNonPictures || PictureKindOf(path) != PictureKind::Sound || index == start) break;
  }
  return path;
}

void TSlideWindow::DisableButtons() {
  for (TButton* button : buttons) button->EnableWindow(false);
  ButtonsEnabled = false;
}

void TSlideWindow::EnableButtons() {
  for (TButton* button : buttons) button->EnableWindow(true);
  ButtonsEnabled = true;
}

void TSlideWindow::nameModeToSelect() { buttons[indexOf(SlideButton::Mode)]->SetText(ManualMode ? "Auto" : "Manual"); }

void TSlideWindow::postShowEntry(int index, bool skip, bool useLoaded) {
  Post(PostedCall{[this, request = ShowEntry{index, skip, useLoaded}] { showEntry(request); }});
}

Steps<> TSlideWindow::showLoadedPicture(DeviceContext& dc, bool fromShowEntry) {
  if (ButtonsEnabled) DisableButtons();
  if (!DibCoversPictureArea()) {
    // Decoded reduced for a smaller area (the window has grown since): decode it for this one.
    const std::string entry = Render.EntryPath;
    PictureReady = LoadPicture(&entry, false);
    if (!PictureReady) co_return;
  }
  const RECT area = pictureArea();
  const RECT client = GetClientRect();
  if (ClearOnce) {
    const int top = fromShowEntry ? area.top : 0;
    PatBlt(dc, 0, top, client.right, client.bottom - top, BLACKNESS);
    ClearOnce = false;
  }
  if (fromShowEntry) drawBarLine(dc);
  co_await RenderPicture(dc, area.left, area.top, Dib, area.width(), area.height());
  ShownIndex = CurrentIndex;
  PictureReady = false;
  rememberPictureArea(dc);
}

// A single picture's memory bitmap is the picture area as drawn already; a grid or collage keeps
// only its last cell there, so for those the whole area is copied.
void TSlideWindow::rememberPictureArea(DeviceContext& dc) {
  if (!Render.RepaintBitmap || Render.Pictures == 1) {
    areaDC.reset();
    areaBitmap.reset();
    return;
  }
  const RECT area = pictureArea();
  if (!areaBitmap || areaBitmap->logicalWidth() != area.width() || areaBitmap->logicalHeight() != area.height()) {
    areaDC = CreateCompatibleDC(dc);
    areaBitmap = areaDC ? CreateCompatibleBitmap(dc, area.width(), area.height()) : nullptr;
    if (!areaBitmap || !SelectObject(*areaDC, *areaBitmap)) {
      areaDC.reset();
      areaBitmap.reset();
      return;
    }
  }
  BitBlt(*areaDC, 0, 0, area.width(), area.height(), dc, area.left, area.top, SRCCOPY);
}

bool TSlideWindow::canRestorePictureArea() const { return areaDC || Render.RepaintBitmap; }

void TSlideWindow::restorePictureArea(DeviceContext& dc) {
  const RECT area = pictureArea();
  if (areaDC) {
    BitBlt(dc, area.left, area.top, area.width(), area.height(), *areaDC, 0, 0, SRCCOPY);
    return;
  }
  if (!Render.RepaintBitmap) return;
  const std::unique_ptr<DeviceContext> memory = CreateCompatibleDC(dc);
  if (!memory) return;
  Bitmap* previous = SelectObject(*memory, *Render.RepaintBitmap);
  if (!previous) return;
  BitBlt(dc, area.left, area.top, area.width(), area.height(), *memory, 0, 0, SRCCOPY);
  SelectObject(*memory, *previous);
}

void TSlideWindow::sayLibraryIsEmpty(DeviceContext& dc) {
  const RECT area = pictureArea();
  PatBlt(dc, area.left, area.top, area.width(), area.height(), BLACKNESS);
  const std::unique_ptr<Font> font =
      CreateFont(-std::clamp(area.height() / 16, 12, 32), 0, 0, 0, FW_BOLD, false, false, false, ANSI_CHARSET,
                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "");
  Font* previousFont = dc.SelectObject(*font);
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF previousColor = SetTextColor(dc, RGB(192, 192, 192));
  const std::string text = "This library has no entries to show.";
  const SIZE extent = dc.GetTextExtent(text);
  TextOut(dc, area.left + (area.width() - extent.cx) / 2, area.top + (area.height() - extent.cy) / 2, text);
  SetTextColor(dc, previousColor);
  SetBkMode(dc, previousMode);
  dc.SelectObject(*previousFont);
}

// Not before the user's next command: a manual show with its next picture loaded, an empty library.
void TSlideWindow::waitForNextWork() { ReportNextWork(KeyList.empty() || (ManualMode && PictureReady), soundsOnly_); }

Steps<> TSlideWindow::ShowSteps() {
  WindowDC dc = GetDC(*this);
  if (!dc) co_return;
  if (!PendingSound.empty()) {
    PlaySoundFile(PendingSound);
    waitForNextWork();
    co_return;
  }
  if (KeyList.empty()) {
    waitForNextWork();
    co_return;
  }
  if (!PictureReady && (!soundsOnly_ || DeadlinePassed())) {
    if (ButtonsEnabled) DisableButtons();
    const std::string& path = StepEntry(CurrentIndex, +1, false);
    PictureReady = LoadPicture(&path, false);
    soundsOnly_ = SoundsMadeARound(&path, KeyList.size());
  }
  if (IsTimeUp() && !ManualMode && Dib && PictureReady) {
    PictureShown = true;
    co_await showLoadedPicture(*dc, false);
  }
  if (!ButtonsEnabled) EnableButtons();
  waitForNextWork();
}

void TSlideWindow::Paint(DeviceContext& dc, PAINTSTRUCT&) {
  drawBarLine(dc);
  if (KeyList.empty())
    sayLibraryIsEmpty(dc);
  else if (canRestorePictureArea())
    restorePictureArea(dc);
  else if (PictureShown && !drawAgainPosted_)
    postShowEntry(CurrentIndex, true, true);
}

void TSlideWindow::onCommand(const Command& command) {
  switch (command.control.as<SlideButton>()) {
    case SlideButton::Stop: CloseWindow(); break;
    case SlideButton::Mode: toggleMode(); break;
    case SlideButton::Previous: previous(); break;
    case SlideButton::Next: next(); break;
    case SlideButton::Goto: gotoEntry(); break;
    case SlideButton::FullScreen: enterFullScreen(true); break;
  }
}

void TSlideWindow::toggleMode() {
  ManualMode = !ManualMode;
  nameModeToSelect();
}

void TSlideWindow::manualStep(std::function<void()> load, bool fromShowEntry) {
  // Input and posted messages that arrive during the first step wait for it, as they do for the
  // idle steps; those of the window then wait for the end of its transition.
  const ShowStepScope step;
  BeginShowing(manualSteps(std::move(load), fromShowEntry));
}

Steps<> TSlideWindow::manualSteps(std::function<void()> load, bool fromShowEntry) {
  if (KeyList.empty()) co_return;
  WindowDC dc = GetDC(*this);
  if (!dc) co_return;
  const ManualUntilShown manual(ManualMode);
  load();
  if (Dib && PictureReady) co_await showLoadedPicture(*dc, fromShowEntry);
  if (!ButtonsEnabled) EnableButtons();
  ReleaseDC(dc);
  RestartTimer();
}

void TSlideWindow::loadEntry(int step, bool skipNonPictures) {
  FreePicture();
  if (ButtonsEnabled) DisableButtons();
  PictureReady = false;
  const std::string& path = StepEntry(CurrentIndex, step, skipNonPictures);
  PictureReady = LoadPicture(&path, false);
}

void TSlideWindow::previous() {
  manualStep(
      [this] {
        // The look-ahead has already moved past the shown entry.
        if (PictureReady) StepEntry(CurrentIndex, -1, true);
        loadEntry(-1, true);
      },
      false);
}

void TSlideWindow::next() {
  manualStep(
      [this] {
        if (!PictureReady) loadEntry(+1, true);
      },
      false);
}

void TSlideWindow::showEntry(const ShowEntry& request) {
  drawAgainPosted_ = false;
  PictureShown = true;
  const int index = request.index;
  const bool skipNonPictures = request.skipNonPictures, useLoaded = request.useLoaded;
  manualStep(
      [=, this] {
        // A look-ahead dropped unseen comes again next in a shuffled order, as it would in order.
        if (shuffledOrder_ && PictureReady && !useLoaded) shuffledOrder_->step(-1);
        CurrentIndex = index;
        if (ButtonsEnabled) DisableButtons();
        if (!useLoaded || !PictureReady) loadEntry(0, skipNonPictures);
      },
      true);
}

void TSlideWindow::gotoEntry() {
  int selection = ShownIndex - 1;
  {
    TNextFileDialog dialog = UnstoredEntries.empty() ? TNextFileDialog(this, "DIALOG_6", LibrarySection, &selection)
                                                     : TNextFileDialog(this, "DIALOG_6", UnstoredEntries, &selection);
    if (TApplication* application = GetApplication())
      application->ExecDialog(dialog);
    else
      dialog.Execute();
  }
  if (WindowDC dc = GetDC(*this)) {
    drawBarLine(*dc);
    restorePictureArea(*dc);
  }
  if (selection >= 0) {
    CurrentIndex = selection + 1;
    postShowEntry(CurrentIndex, false, false);
  }
}

void TSlideWindow::enterFullScreen(bool byMessage) {
  if (FullScreen) return;
  FullScreen = true;
  for (TButton* button : buttons) button->ShowWindow(SW_HIDE);
  SetFullScreen(true);
  desktopSaverHold_ = std::make_unique<DesktopSaverHold>(*this);
  if (byMessage) postDrawAgain();
}

// The window manager brings back the window's place and size from before full screen.
void TSlideWindow::leaveFullScreen() {
  if (!FullScreen) return;
  FullScreen = false;
  SetFullScreen(false);
  desktopSaverHold_.reset();
  for (TButton* button : buttons) button->ShowWindow(SW_SHOW);
}

void TSlideWindow::onResize(const Resize& resize) {
  const ResizeKind kind = resize.kind;
  if (FullScreen) {
    // A window manager gives a full-screen window its size when it chooses, often after the
    // picture has been drawn for the size before.
    if (kind != ResizeKind::Minimized && PictureShown) drawAgainForNewSize();
    return;
  }
  shows_.slideSize = {Attr.W, Attr.H};
  if (PausedByMinimize) {
    PausedByMinimize = false;
    ManualMode = false;
    nameModeToSelect();
  } else if (kind == ResizeKind::Minimized) {
    PausedByMinimize = true;
    ManualMode = true;
    nameModeToSelect();
  }
  if (kind == ResizeKind::Minimized || !PictureShown || !AspectArmed) {
    AspectArmed = true;
    return;
  }
  if (kind == ResizeKind::Restored) {
    const ClientSize client{resize.size.cx, resize.size.cy};
    const ClientSize area = AspectCorrected(client);
    const ClientSize corrected{area.width, area.height + ToolbarHeight + 1};
    // The bar's rows come on top of the corrected shape. A client that already has that size is
    // left as it is and the correction stays armed: a move to the same size brings no resize
    // that would arm it again, and the user's next resize would go uncorrected.
    if (corrected != client) {
      AspectArmed = false;
      const RECT outer = GetWindowRect();
      const RECT inner = GetClientRect();
      MoveWindow(outer.left, outer.top, corrected.width + outer.width() - inner.width(),
                 corrected.height + outer.height() - inner.height(), false);
    }
  }
  drawAgainForNewSize();
}

// The shown entry, not the one the look-ahead has loaded since. A grid or a collage starts its
// layout afresh: cells of the old scale would stand beside the new ones.
void TSlideWindow::drawAgainForNewSize() {
  if (Render.Pictures != 1) {
    Render.CellCounter = 0;
    areaDC.reset();
    areaBitmap.reset();
    if (WindowDC dc = GetDC(*this)) {
      const RECT area = pictureArea();
      PatBlt(*dc, area.left, area.top, area.width(), area.height(), BLACKNESS);
    }
  }
  postDrawAgain();
}

void TSlideWindow::postDrawAgain() {
  drawAgainPosted_ = true;
  postShowEntry(ShownIndex > 0 ? ShownIndex : CurrentIndex, true, false);
}

void TSlideWindow::onSizeLimits(SIZE& largest) {
  const RECT outer = GetWindowRect();
  const RECT client = GetClientRect();
  const int frameHeight = outer.height() - client.height();
  const RECT desktop = GetDesktopRect();
  largest.cy = desktop.height() + 2 * frameHeight + ToolbarHeight + 1;
}

void TSlideWindow::onClick(const Click& click) {
  if (!FullScreen || click.button != MouseButton::Left || click.doubleClick) return;
  switch (FullScreenClickAt(click.point.x, click.point.y, GetClientRect().right, pictureArea().top)) {
    case FullScreenClick::Previous: previous(); break;
    case FullScreenClick::Next: next(); break;
    case FullScreenClick::Goto: gotoEntry(); break;
    case FullScreenClick::Restore: leaveFullScreen(); break;
  }
}

// Keys with Alt are the window manager's.
void TSlideWindow::onKey(const KeyPress& press) {
  if (press.modifiers.alt) return;
  if (press.key == KeyOf('F') || press.key == FunctionKey(11)) {
    if (FullScreen)
      leaveFullScreen();
    else
      enterFullScreen(true);
    return;
  }
  switch (press.key) {
    case Key::Right:
    case Key::Space:
    case Key::PageDown: next(); return;
    case Key::Left:
    case Key::Backspace:
    case Key::PageUp: previous(); return;
    case Key::Escape: leaveFullScreen(); return;
    case Key::Pause: toggleMode(); return;
    case Key::Home:
      if (!KeyList.empty()) postShowEntry(1, true, false);
      return;
    case Key::End:
      if (!KeyList.empty()) postShowEntry(int(KeyList.size()), true, false);
      return;
    default: break;
  }
  onTyped(press.typed);
}

// The keys that type a character: q and Ctrl+W close the window as its close box does (the program
// ends with its main window), Ctrl+Q ends the program, p toggles the advance as the mode button.
void TSlideWindow::onTyped(char32_t typed) {
  switch (typed) {
    case U'q':
    case U'Q':
    case ControlCharacter('W'): Post(Close{}); break;
    case ControlCharacter('Q'):
      if (TApplication* application = GetApplication()) application->Quit();
      break;
    case U'p':
    case U'P': toggleMode(); break;
    default: break;
  }
}
