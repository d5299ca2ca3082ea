#include "windows/SaverWindow.h"

#include <cstdlib>
#include <ctime>

#include "decode/PictureKind.h"
#include "display/effects/SelectedEffects.h"
#include "platform/system/Directories.h"
#include "platform/system/Random.h"
#include "platform/ui/DesktopSaverHold.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Wallpaper.h"
#include "settings/Settings.h"

TSaverWindow::TSaverWindow(TWindowsObject* parent, ShowMedia& media, std::string title)
    : TDisplayWindow(parent, std::move(title), media) {
  ShowCursor(false);
  Attr.Style = WS_POPUP;
  Attr.ExStyle = WS_EX_TOPMOST;
  EffectList = LoadSelectedEffects();
  using enum SettingReader;
  Interval = IntervalFromSeconds(ReadSettingNumber({Setting::SetupDisplayInterval, ScreenSaver}));
  Render.AutoSize = ReadSettingFlag({Setting::SetupAutoSize, ScreenSaver});
  Render.Pictures = int(ReadSettingNumber({Setting::SetupPictures, ScreenSaver}));
  SoundEnabled = ReadSettingFlag({Setting::SetupSoundEnabled, ScreenSaver});
  Render.DisplayFileNames = ReadSettingFlag({Setting::SetupDisplayFileNames, ScreenSaver});
  EffectsOrder = int(ReadSettingNumber({Setting::EffectsOrder, ScreenSaver}));
  EffectSpeed = int(ReadSettingNumber({Setting::EffectSpeed, ScreenSaver}));
  Deadline = 0;
  SkipFirstStep = true;
  Render.Palette = int(ReadSettingNumber({Setting::MainSetupPalette, ScreenSaver}));
  Render.ClearScreen = ReadSettingFlag({Setting::MainSetupClearScreen, ScreenSaver});
}

TSaverWindow::TSaverWindow(TSaverWindow& lead, const RECT& monitor) : TSaverWindow(nullptr, lead.Media, lead.Title) {
  lead_ = &lead;
  monitor_ = monitor;
  // Not the application's main window, which it shows itself.
  Attr.Style |= WS_VISIBLE;
}

// The picture and its palette go with the display window.
TSaverWindow::~TSaverWindow() { ShowCursor(true); }

// Hollow: the desktop stays visible until the first picture is drawn.
void TSaverWindow::GetWindowClass(WNDCLASS& windowClass) {
  TDisplayWindow::GetWindowClass(windowClass);
  windowClass.icon.clear();
  windowClass.style |= CS_SAVEBITS;
  windowClass.background = ClassBrush::Hollow();
}

void TSaverWindow::SetupWindow() {
  TDisplayWindow::SetupWindow();
  StartCursor = GetCursorPos();
  // A Wayland compositor tells the pointer's place only once it comes over the window.
  startCursorKnown_ = !OnWayland();
  PendingSound.clear();
  if (lead_) {
    cover(monitor_);
    return;
  }
  std::vector<RECT> monitors;
  if (!drawsForDaemon()) {
    monitors = GetMonitorRects();
    monitor_ = monitors.empty() ? GetDesktopRect() : monitors.front();
    cover(monitor_);
    desktopSaverHold_ = std::make_unique<DesktopSaverHold>(*this);
  }
  SRand(static_cast<unsigned>(std::time(nullptr)));
  StartCd(false);
  for (size_t i = 1; i < monitors.size(); ++i) {
    std::unique_ptr<TSaverWindow> other(new TSaverWindow(*this, monitors[i]));
    if (!other->Create()) continue;
    desktopSaverHold_->alsoWhileShown(*other);
    others_.push_back(std::move(other));
  }
}

// A compositor puts a window over its panels only in the full-screen state, on the output the
// window stands on.
void TSaverWindow::cover(const RECT& monitor) {
  MoveWindow(monitor.left, monitor.top, monitor.width(), monitor.height(), true);
  if (OnWayland()) SetFullScreen(true);
}

void TSaverWindow::IdleStep() {
  TDisplayWindow::IdleStep();
  for (const std::unique_ptr<TSaverWindow>& other : others_) other->IdleStep();
}

bool TSaverWindow::anotherSaverWindowActive() {
  TSaverWindow& first = lead();
  if (&first != this && first.IsActiveWindow()) return true;
  for (const std::unique_ptr<TSaverWindow>& other : first.others_)
    if (other.get() != this && other->IsActiveWindow()) return true;
  return false;
}

Steps<> TSaverWindow::ShowSteps() {
  if (SkipFirstStep) {
    SkipFirstStep = false;
    co_return;
  }
  WindowDC dc = GetDC(*this);
  if (!dc) co_return;
  if (!PendingSound.empty()) {
    PlaySoundFile(PendingSound);
    ReportNextWork(libraryEmpty_);
    co_return;
  }
  if (!PictureReady && (!entryPassedOver_ || DeadlinePassed())) {
    const std::string* entry = NextLibraryFile();
    libraryEmpty_ = entry == nullptr;
    PictureReady = LoadPicture(entry, true);
    const bool sound = entry && PictureKindOf(*entry) == PictureKind::Sound;
    const bool roundOfSounds = SoundsMadeARound(entry, LibraryEntries);
    // A sound takes no time of the show, unless the round found nothing else. Input that waits
    // may have stopped the load: the entry may be good, and the next is due.
    entryPassedOver_ = entry && !PictureReady && (!sound || roundOfSounds) && !InputWaiting();
  }
  if (IsTimeUp() && Dib && PictureReady) {
    const RECT area = GetClientRect();
    if (Render.ClearScreen) PatBlt(*dc, 0, 0, area.width(), area.height(), BLACKNESS);
    co_await RenderPicture(*dc, 0, 0, Dib, area.width(), area.height());
    PictureReady = false;
  }
  ReportNextWork(libraryEmpty_, entryPassedOver_);
}

// Drawn for a daemon, the window leaves input to the daemon. The activation going from one of the
// saver's windows to another (as the window manager gives it to each new one) ends nothing.
void TSaverWindow::onActivate(const Activate& activate) {
  if (drawsForDaemon() || activate.active) return;
  if (activate.of == Activation::Window && anotherSaverWindowActive()) return;
  closeSaver();
}

void TSaverWindow::onMouseMove(const MouseMove& move) {
  if (drawsForDaemon()) return;
  // The window's corner is its monitor's: from there its coordinates become the screen's.
  const RECT at = GetWindowRect();
  const POINT onScreen{move.point.x + at.left, move.point.y + at.top};
  if (!startCursorKnown_) {
    StartCursor = onScreen;
    startCursorKnown_ = true;
    return;
  }
  const bool far = std::abs(onScreen.x - StartCursor.x) >= kMouseThreshold ||
                   std::abs(onScreen.y - StartCursor.y) >= kMouseThreshold;
  const bool held = move.buttonHeld || move.modifiers.shift || move.modifiers.control;
  if (far && !held) closeSaver();
}

void TSaverWindow::onKey(const KeyPress&) {
  if (!drawsForDaemon()) closeSaver();
}

void TSaverWindow::onClick(const Click& click) {
  if (!drawsForDaemon() && !click.doubleClick) closeSaver();
}

bool TSaverWindow::ClosesAfterFileError() const { return !drawsForDaemon(); }

// Nothing starts a screen saver over this one.
bool TSaverWindow::onSysCommand(const SysCommand& command) {
  return command.command == SystemCommand::ScreenSave || TDisplayWindow::onSysCommand(command);
}

// The first window's close ends the saver; another's asks it (a bad entry's box closes it).
void TSaverWindow::onClose() {
  if (lead_) {
    closeSaver();
    return;
  }
  beforeClosing();
  TDisplayWindow::onClose();
}

void TSaverWindow::EndNow() {
  beforeClosing();
  std::_Exit(0);
}

void TSaverWindow::beforeClosing() {
  SaveAndStopCd();
  if (ReadSettingFlag({Setting::SetupSetWallpaper, SettingReader::ScreenSaver})) leaveWallpaper();
}

// The screen as it is now becomes the desktop's wallpaper: each monitor's window in its place on
// the desktop, black where no monitor shows it. A file that cannot be written leaves the old one,
// and the wallpaper is set from the path all the same.
void TSaverWindow::leaveWallpaper() {
  WindowDC dc = GetDC(*this);
  if (!dc) return;
  const std::filesystem::path directory = DataDirectory();
  EnsureDirectory(directory);
  WallpaperPath = (directory / "lumavist.bmp").string();
  if (others_.empty()) {
    const RECT area = GetClientRect();
    PackedDib capture = CaptureWindow(*dc, area.width(), area.height());
    WriteBitmapFile(capture, WallpaperPath);
  } else {
    const RECT desktop = GetDesktopRect();
    auto memory = CreateCompatibleDC(*dc);
    auto bitmap = CreateCompatibleBitmap(*dc, desktop.width(), desktop.height());
    if (memory && bitmap) {
      Bitmap* previous = SelectObject(*memory, *bitmap);
      PatBlt(*memory, 0, 0, desktop.width(), desktop.height(), BLACKNESS);
      const auto place = [&](TSaverWindow& window, DeviceContext& shown) {
        const RECT at = window.GetWindowRect(), area = window.GetClientRect();
        BitBlt(*memory, at.left - desktop.left, at.top - desktop.top, area.width(), area.height(), shown, 0, 0,
               SRCCOPY);
      };
      place(*this, *dc);
      for (const std::unique_ptr<TSaverWindow>& other : others_)
        if (WindowDC shown = GetDC(*other)) place(*other, *shown);
      PackedDib capture = CaptureWindow(*memory, desktop.width(), desktop.height());
      WriteBitmapFile(capture, WallpaperPath);
      if (previous) SelectObject(*memory, *previous);
    }
  }
  SystemParametersInfo(SPI_SETDESKWALLPAPER, 0, WallpaperPath, SPIF_UPDATEINIFILE | SPIF_SENDWININICHANGE);
  ReleaseDC(dc);
}
