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
  if (!drawsForDaemon()) {
    const RECT desktop = GetDesktopRect();
    MoveWindow(desktop.left, desktop.top, desktop.width(), desktop.height(), true);
    desktopSaverHold_ = std::make_unique<DesktopSaverHold>();
  }
  SRand(static_cast<unsigned>(std::time(nullptr)));
  PendingSound.clear();
  StartCd(false);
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
    // Input that waits may have stopped the load: the entry may be good, and the next is due.
    entryPassedOver_ = entry && !PictureReady && PictureKindOf(*entry) != PictureKind::Sound && !InputWaiting();
  }
  if (IsTimeUp() && Dib && PictureReady) {
    const RECT area = GetClientRect();
    if (Render.ClearScreen) PatBlt(*dc, 0, 0, area.width(), area.height(), BLACKNESS);
    co_await RenderPicture(*dc, 0, 0, Dib, area.width(), area.height());
    PictureReady = false;
  }
  ReportNextWork(libraryEmpty_, entryPassedOver_);
}

// Drawn for a daemon, the window leaves input to the daemon.
void TSaverWindow::onActivate(const Activate& activate) {
  if (!drawsForDaemon() && !activate.active) Post(Close{});
}

void TSaverWindow::onMouseMove(const MouseMove& move) {
  if (drawsForDaemon()) return;
  // The window starts at the screen's origin, so its coordinates are the screen's.
  const bool far = std::abs(move.point.x - StartCursor.x) >= kMouseThreshold ||
                   std::abs(move.point.y - StartCursor.y) >= kMouseThreshold;
  const bool held = move.buttonHeld || move.modifiers.shift || move.modifiers.control;
  if (far && !held) Post(Close{});
}

void TSaverWindow::onKey(const KeyPress&) {
  if (!drawsForDaemon()) Post(Close{});
}

void TSaverWindow::onClick(const Click& click) {
  if (!drawsForDaemon() && !click.doubleClick) Post(Close{});
}

bool TSaverWindow::ClosesAfterFileError() const { return !drawsForDaemon(); }

// Nothing starts a screen saver over this one.
bool TSaverWindow::onSysCommand(const SysCommand& command) {
  return command.command == SystemCommand::ScreenSave || TDisplayWindow::onSysCommand(command);
}

void TSaverWindow::onClose() {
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

// The screen as it is now becomes the desktop's wallpaper. A file that cannot be written leaves
// the old one, and the wallpaper is set from the path all the same.
void TSaverWindow::leaveWallpaper() {
  WindowDC dc = GetDC(*this);
  if (!dc) return;
  const std::filesystem::path directory = DataDirectory();
  EnsureDirectory(directory);
  WallpaperPath = (directory / "lumavist.bmp").string();
  const RECT area = GetClientRect();
  {
    PackedDib capture = CaptureWindow(*dc, area.width(), area.height());
    WriteBitmapFile(capture, WallpaperPath);
  }
  SystemParametersInfo(SPI_SETDESKWALLPAPER, 0, WallpaperPath, SPIF_UPDATEINIFILE | SPIF_SENDWININICHANGE);
  ReleaseDC(dc);
}
