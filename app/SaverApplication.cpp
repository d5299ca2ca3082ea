#include "app/SaverApplication.h"

#include "app/DisplayWindowTable.h"
#include "app/PlaceholderWindows.h"
#include "app/RunMode.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Window.h"

TSaverApplication::TSaverApplication(std::string name, std::string commandLine, int showCommand)
    : TApplication(std::move(name), std::move(commandLine), showCommand) {}

void TSaverApplication::InitMainWindow() {
  switch (ModeOf(CommandLine)) {
    case RunMode::Setup:
      InteractiveMode = true;
      NewSetupDialog();
      if (TheSetupDialog) MainWindow = TheSetupDialog;
      break;
    case RunMode::Saver:
      InteractiveMode = false;
      NewSaverWindow();
      if (TheSaverWindow) MainWindow = TheSaverWindow;
      break;
    case RunMode::Normal:
      InteractiveMode = true;
      TableCursor = 0;
      IdleCount = 0;
      NewMainDialog();
      if (TheMainDialog) MainWindow = TheMainDialog;
      break;
  }
}

void TSaverApplication::IdleAction() {
  if (!InteractiveMode && TheSaverWindow) TheSaverWindow->IdleStep();
  if (IdleCount++ < kIdleCallsBetweenServices) return;
  IdleCount = 0;
  const int slot = NextOccupiedSlot(DisplayWindowTable, TableCursor);
  if (slot < 0) {
    // Only a handler can open a slide window, and handlers run on events.
    if (InteractiveMode) NoIdleWorkUntil(kNoIdleWork);
    return;
  }
  TableCursor = static_cast<int16_t>(slot);
  DisplayWindowTable[slot]->IdleStep();
}

void TSaverApplication::NewSaverWindow() { TheSaverWindow = new TPlaceholderSaverWindow(nullptr, ""); }

void TSaverApplication::windowDeleted(TWindowsObject* window) {
  if (window == TheSaverWindow) TheSaverWindow = nullptr;
  if (window == TheSetupDialog) TheSetupDialog = nullptr;
  if (window == TheMainDialog) TheMainDialog = nullptr;
  TApplication::windowDeleted(window);
}

void TShowApplication::NewSaverWindow() {
  TheSaverWindow = new TPlaceholderSaverWindow(nullptr, "ScreenSaver.Lumavist");
}

void TShowApplication::NewSetupDialog() { TheSetupDialog = new TPlaceholderDialog(nullptr, "Lumavist Setup"); }

void TShowApplication::NewMainDialog() { TheMainDialog = new TMainDialog(nullptr, "DIALOG_5"); }
