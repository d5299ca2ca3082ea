/*
 * Chooses the main window for the run mode and drives the open shows from the idle loop.
 * IdleAction steps windows through serve, which marks the slot being stepped so that
 * IdleQuietReported can credit a report to it. reportTableQuiet then passes a single combined
 * report to the base class once every open slot has one, and EventsHandled discards the slots'
 * reports. TShowApplication supplies the factories that InitMainWindow calls; each must set the
 * pointer or table slot that InitMainWindow reads afterwards.
 */
#include "app/SaverApplication.h"

#include "app/RunMode.h"
#include "decode/EarlyDecode.h"
#include "dialogs/MainDialog.h"
#include "dialogs/SetupDialog.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ForeignWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "resources/Dialog5.h"
#include "settings/Settings.h"
#include "windows/DisplayWindowTable.h"
#include "windows/SaverWindow.h"
#include "windows/SlideWindow.h"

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
      if (CommandLineShow) {
        // The main window is read from slot 0 next, so the factory has to store its window there
        // before it returns.
        NewCommandLineShow();
        MainWindow = Shows.table[0];
      } else {
        NewMainDialog();
        if (TheMainDialog) MainWindow = TheMainDialog;
      }
      break;
  }
}

void TSaverApplication::IdleAction() {
  if (!InteractiveMode && TheSaverWindow) TheSaverWindow->IdleStep();
  std::array<bool, kDisplayWindowSlots> stepped{};
  for (int slot = 0; slot < kDisplayWindowSlots; ++slot)
    if (Shows.table[slot] && Shows.table[slot]->TransitionInProgress()) {
      serve(slot);
      stepped[slot] = true;
    }
  // The count is compared before it is raised: from 0, the first 200 calls see 0 to 199, and the
  // next sees 200 and serves a slot.
  if (IdleCount++ >= kIdleCallsBetweenServices) {
    IdleCount = 0;
    const int slot = NextOccupiedSlot(Shows.table, TableCursor);
    if (slot >= 0) {
      // The cursor moves on even if the slot was already stepped in this call, so the next service
      // looks beyond it.
      TableCursor = static_cast<int16_t>(slot);
      if (!stepped[slot]) serve(slot);
    }
  }
  reportTableQuiet();
}

// The slot's old report is cleared before the step. A step that reports nothing therefore leaves
// the slot without a report, and reportTableQuiet stays silent for the whole table.
void TSaverApplication::serve(int slot) {
  servingSlot_ = slot;
  slotQuietUntil_[slot].reset();
  Shows.table[slot]->IdleStep();
  servingSlot_ = -1;
}

void TSaverApplication::IdleQuietReported(const IdleQuiet& quiet) {
  // A report made outside serve, as during the saver window's step, belongs to no slot and goes
  // straight to the base class.
  if (servingSlot_ < 0) {
    TApplication::IdleQuietReported(quiet);
    return;
  }
  std::optional<IdleQuiet>& slotQuiet = slotQuietUntil_[servingSlot_];
  // Several reports within one step are merged through SoonerQuiet instead of the last one
  // replacing the others.
  slotQuiet = slotQuiet ? SoonerQuiet(*slotQuiet, quiet) : quiet;
}

void TSaverApplication::EventsHandled() { slotQuietUntil_.fill(std::nullopt); }

void TSaverApplication::reportTableQuiet() {
  std::optional<IdleQuiet> soonest;
  bool anyOpen = false;
  for (int slot = 0; slot < kDisplayWindowSlots; ++slot) {
    if (!Shows.table[slot]) continue;
    anyOpen = true;
    const std::optional<IdleQuiet>& quiet = slotQuietUntil_[slot];
    // One open window without a report is enough to withhold the report for all of them.
    if (!quiet) return;
    soonest = soonest ? SoonerQuiet(*soonest, *quiet) : *quiet;
  }
  // In saver mode an empty table reports nothing here, which leaves the matter to what the saver
  // window's step reports.
  if (soonest) {
    TApplication::IdleQuietReported(*soonest);
  } else if (!anyOpen && InteractiveMode) {
    // Only a handler can open a slide window, and handlers run on events.
    TApplication::IdleQuietReported({});
  }
}

void TSaverApplication::EndProgram() {
  if (TheMainDialog)
    TheMainDialog->Post(Command{MainDialogControl::Exit});
  else
    TApplication::EndProgram();
}

TSaverApplication::~TSaverApplication() {
  // The members declared in this class are destroyed before the base destructor runs, so the
  // window has to be deleted in this body, while Media and the devices still exist.
  delete MainWindow;
  MainWindow = nullptr;
}

void TSaverApplication::NewSaverWindow() { TheSaverWindow = new TSaverWindow(nullptr, Media, ""); }

// IdleAction and EndProgram test these pointers before using them, so each must be cleared when
// its window goes.
void TSaverApplication::windowDeleted(TWindowsObject* window) {
  if (window == TheSaverWindow) TheSaverWindow = nullptr;
  if (window == TheSetupDialog) TheSetupDialog = nullptr;
  if (window == TheMainDialog) TheMainDialog = nullptr;
  TApplication::windowDeleted(window);
}

void TShowApplication::NewSaverWindow() {
  auto* saver = new TSaverWindow(nullptr, Media, "ScreenSaver.Lumavist");
  switch (Hack.kind) {
    case HackTarget::Kind::None: break;
    case HackTarget::Kind::Window: saver->Attr.ForeignParent = Hack.window; break;
    case HackTarget::Kind::Root: saver->Attr.ForeignParent = GetDesktopWindow(); break;
  }
  TheSaverWindow = saver;
}

void TShowApplication::NewSetupDialog() {
  TheSetupDialog = new TSetupDialog(nullptr, Media, "DIALOG_1", Shows.previewSize);
}

void TShowApplication::NewMainDialog() { TheMainDialog = new TMainDialog(nullptr, Media, "DIALOG_5", Shows); }

void TShowApplication::NewCommandLineShow() {
  const UnstoredShow& show = *CommandLineShow;
  const CommandLineShowStart start = ReadCommandLineShowStart(show);
  TWindow** slot = &Shows.table[0];
  auto* window =
      new TSlideWindow(nullptr, Media, show.caption, Shows, slot, start.windowed, start.automatic, show.entries);
  window->Interval = TDisplayWindow::IntervalFromSeconds(start.intervalSeconds);
  window->Render.Pictures = start.pictures;
  window->FirstEntry = show.firstEntry;
  window->Shuffled = show.randomize;
  // Begun before the session opened its display, or else now, for the monitor the window covers.
  std::unique_ptr<EarlyDecode> early = std::move(EarlyFirstPicture);
  // The monitor whose rectangle contains this corner gives the decode its size and scale.
  const POINT corner{TSlideWindow::kWindowLeft, TSlideWindow::kWindowTop};
  if (!early)
    for (const RECT& monitor : GetMonitorRects())
      if (PtInRect(monitor, corner)) early = DecodeFirstEntryEarly(show, monitor, GetScreenScaleAt(corner));
  // The pointer is still null here if no monitor contains the corner or the show does not qualify
  // for an early decode.
  window->AdoptEarlyDecode(std::move(early));
  *slot = window;
  if (show.leftOut > 0) MessageBox(LeftOutNotice(show.leftOut), "Lumavist", MB_OK | MB_ICONINFORMATION);
}
