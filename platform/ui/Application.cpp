/*
 * Runs the program's message loop on top of Qt's event loop. Run makes and shows the main window,
 * then alternates RunOnce, which handles events or makes one idle call, with Rest, which sleeps as
 * that call's report allows. Reports gather in quietUntil_ through SoonerQuiet until TakeIdleQuiet
 * empties it. The loop ends once PostQuitMessage sets quit_, which also happens when the main
 * window is deleted.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>

#include "platform/system/TickCount.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowsObject.h"

namespace {
TApplication*& current() {
  static TApplication* application = nullptr;
  return application;
}
}  // namespace

// Blocks the loop until an event arrives or a timer of its own fires.
class IdleWait final : public QObject {
 public:
  bool handleWaiting() { return loop_.processEvents(QEventLoop::AllEvents); }

  void waitFor(std::optional<uint32_t> milliseconds) {
    if (milliseconds) timer_.start(static_cast<int>(*milliseconds), Qt::PreciseTimer, this);
    loop_.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Also stops a timer that an earlier event has overtaken; left running, it would fire later
    // and count as a handled event.
    timer_.stop();
  }

 protected:
  // Needs no body: the arrival of the timer event is enough to end the wait.
  void timerEvent(QTimerEvent*) override {}

 private:
  QEventLoop loop_;
  QBasicTimer timer_;
};

TApplication* GetApplication() { return current(); }

IdleQuiet SoonerQuiet(const IdleQuiet& a, const IdleQuiet& b) {
  if (!a.tick) return b;
  if (!b.tick) return a;
  // The signed difference orders ticks less than 2^31 ms apart. With a at 0xFFFFFFF0 and b at 0x10
  // it is -32, so a is sooner although its number is larger.
  return static_cast<int32_t>(*a.tick - *b.tick) <= 0 ? a : b;
}

TApplication::TApplication(std::string name, std::string commandLine, int showCommand)
    : Name(std::move(name)), CommandLine(std::move(commandLine)), ShowCommand(showCommand) {
  current() = this;
}

TApplication::~TApplication() {
  // The window goes first, while GetApplication still finds this object.
  delete MainWindow;
  if (current() == this) current() = nullptr;
}

bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }

void TApplication::Quit() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->raise();
      modal->activateWindow();
      return;
    }
  EndProgram();
}

void TApplication::EndProgram() {
  if (MainWindow) MainWindow->Post(Close{});
}

int TApplication::Run() {
  InitMainWindow();
  if (!MainWindow) return Status;
  if (!MakeWindow(MainWindow)) {
    // MakeWindow has already deleted the object, so the destructor must not delete it again.
    MainWindow = nullptr;
    return Status;
  }
  MainWindow->ShowWindow(ShowCommand);
  while (!quit_) Rest(RunOnce());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Status;
}

std::optional<IdleQuiet> TApplication::RunOnce() {
  if (!wait_) wait_ = std::make_unique<IdleWait>();
  if (wait_->handleWaiting()) {
    EventsHandled();
    return std::nullopt;
  }
  // Windows closed by the events just handled go now, at the loop's own level.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (quit_) return std::nullopt;
  // Drops reports made outside the idle call, so that the result tells only what IdleAction below
  // reports.
  TakeIdleQuiet();
  {
    ShowStepScope step;
    IdleAction();
  }
  return TakeIdleQuiet();
}

void TApplication::Rest(std::optional<IdleQuiet> quiet) {
  if (quit_ || !quiet) return;
  if (!wait_) wait_ = std::make_unique<IdleWait>();
  if (!quiet->tick) {
    wait_->waitFor(std::nullopt);
    return;
  }
  // A tick already reached gives zero or less and no sleep. One 1000 ms ahead sleeps at most 250
  // ms, after which the loop makes another turn.
  const int32_t ahead = static_cast<int32_t>(*quiet->tick - GetTickCount());
  if (ahead > 0) wait_->waitFor(std::min<uint32_t>(static_cast<uint32_t>(ahead), kLongestIdleWait));
}

TWindowsObject* TApplication::MakeWindow(TWindowsObject* window) {
  if (!window) return nullptr;
  if (!window->Create()) {
    delete window;
    return nullptr;
  }
  return window;
}

int TApplication::ExecDialog(TDialog& dialog) { return dialog.Execute(); }

void TApplication::IdleQuietReported(const IdleQuiet& quiet) {
  quietUntil_ = quietUntil_ ? SoonerQuiet(*quietUntil_, quiet) : quiet;
}

void TApplication::PostQuitMessage(int status) {
  Status = status;
  quit_ = true;
}

void TApplication::windowDeleted(TWindowsObject* window) {
  if (window != MainWindow) return;
  MainWindow = nullptr;
  // Passes Status on unchanged, so an exit status set earlier survives.
  PostQuitMessage(Status);
}
