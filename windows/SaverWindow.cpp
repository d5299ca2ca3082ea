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

TSaverWindow::TSaverWindow(TWindowsObject* parent, std::string title) : TDisplayWindow(parent, std::move(title)) {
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
  Respond<TSaverWindow>(WM_CLOSE, &TSaverWindow::wmClose);
  Respond<TSaverWindow>(WM_SYSCOMMAND, &TSaverWindow::wmSysCommand);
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

void TSaverWindow::IdleStep() {
  if (SkipFirstStep) {
    SkipFirstStep = false;
    return;
  }
  WindowDC dc = GetDC(*this);
  if (!dc) return;
  if (!PendingSound.empty()) {
    PlaySoundFile(PendingSound);
    ReportNextWork(libraryEmpty_);
    return;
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
    RenderPicture(*dc, 0, 0, Dib, area.width(), area.height());
    PictureReady = false;
  }
  ReportNextWork(libraryEmpty_, entryPassedOver_);
}

void TSaverWindow::DefWndProc(TMessage& message) {
  if (!drawsForDaemon()) {
    switch (message.Message) {
      case WM_ACTIVATE:
      case WM_ACTIVATEAPP:
        if (message.WParam == 0) PostMessage(WM_CLOSE);
        break;
      case WM_MOUSEMOVE: {
        // The window starts at the screen's origin, so its coordinates are the screen's.
        const int x = int(int16_t(LOWORD(message.LParam)));
        const int y = int(int16_t(HIWORD(message.LParam)));
        const bool far =
            std::abs(x - StartCursor.x) >= kMouseThreshold || std::abs(y - StartCursor.y) >= kMouseThreshold;
        if (far && message.WParam == 0) PostMessage(WM_CLOSE);
        break;
      }
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN: PostMessage(WM_CLOSE); break;
      default: break;
    }
  }
  TDisplayWindow::DefWndProc(message);
}

bool TSaverWindow::ClosesAfterFileError() const { return !drawsForDaemon(); }

// Nothing starts a screen saver over this one.
void TSaverWindow::wmSysCommand(TMessage& message) {
  if ((message.WParam & 0xFFF0) == SC_SCREENSAVE) {
    message.Result = 1;
    return;
  }
  DefWndProc(message);
}

void TSaverWindow::wmClose(TMessage& message) {
  beforeClosing();
  WMClose(message);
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
