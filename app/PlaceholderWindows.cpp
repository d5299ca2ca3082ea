#include "app/PlaceholderWindows.h"

#include <cstdlib>

#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"

TPlaceholderSaverWindow::TPlaceholderSaverWindow(TWindowsObject* parent, std::string title)
    : TWindow(parent, std::move(title)) {
  Attr.Style = WS_POPUP;
  Attr.ExStyle = WS_EX_TOPMOST;
  // Run by a screen-saver daemon, the saver draws in the window the daemon hands it.
  if (const char* daemonWindow = std::getenv("XSCREENSAVER_WINDOW"))
    Attr.ForeignParent = std::strtoull(daemonWindow, nullptr, 0);
}

void TPlaceholderSaverWindow::GetWindowClass(WNDCLASS& windowClass) {
  TWindow::GetWindowClass(windowClass);
  windowClass.background = ClassBrush::Solid(RGB(0, 0, 0));
  windowClass.cursor = ClassCursor::None;
}

void TPlaceholderSaverWindow::SetupWindow() {
  if (Attr.ForeignParent) return;
  const RECT desktop = GetDesktopRect();
  MoveWindow(desktop.left, desktop.top, desktop.width(), desktop.height(), true);
}

void TPlaceholderSaverWindow::IdleStep() {
  if (TApplication* app = GetApplication()) app->NoIdleWorkUntil(TApplication::kNoIdleWork);
}

void TPlaceholderSaverWindow::DefWndProc(TMessage& message) {
  switch (message.Message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: PostMessage(WM_CLOSE); break;
    default: break;
  }
  TWindow::DefWndProc(message);
}

PlaceholderTemplate::PlaceholderTemplate(const std::string& caption)
    : placeholder{"", caption, {0, 0, 160, 60}, WS_CAPTION | WS_SYSMENU,
                  {
                      {-1, ControlKind::Text, caption, {0, 8, 160, 20}, 8},
                      {1, ControlKind::BorButton, "", {60, 36, 40, 16}, BS_DEFPUSHBUTTON},
                  }} {}
