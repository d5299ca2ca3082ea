#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class TWindowsObject;
class TDialog;
class IdleWait;

// When idle work that found nothing to do next may have some: at a tick of GetTickCount, or not
// before an event arrives (no tick).
struct IdleQuiet {
  std::optional<uint32_t> tick;
  bool operator==(const IdleQuiet&) const = default;
};

// The sooner of two reports: any tick comes before waiting for an event; ticks compare across
// the tick count's wrap.
IdleQuiet SoonerQuiet(const IdleQuiet& a, const IdleQuiet& b);

// The application: makes the main window and runs the message loop. The loop handles
// every waiting event; when none waits it calls IdleAction inside a show step (so the
// program's handlers wait for the step to end). A modal dialog or message box runs its own
// loop, in which IdleAction is not called.
//
// Idle work that finds nothing to do reports when it next may (NoIdleWorkUntil a tick, or
// NoIdleWorkBeforeAnEvent); after an idle call in which that was reported, the loop blocks for
// events, at most until the soonest reported tick and never longer than kLongestIdleWait,
// instead of spinning. A report of waiting for an event never shortens or lengthens a tick's. An idle
// call that reports nothing is followed at once by the next. Idle calls keep their order and
// count; only their pace drops.
class TApplication {
 public:
  static constexpr uint32_t kLongestIdleWait = 250;  // ms

  TApplication(std::string name, std::string commandLine, int showCommand);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  std::string Name;
  std::string CommandLine;
  int ShowCommand;
  TWindowsObject* MainWindow = nullptr;
  int Status = 0;

  // InitMainWindow, MakeWindow of the main window, show it, then the loop until PostQuitMessage.
  // Returns the exit status; without a main window the run ends at once.
  int Run();
  virtual void InitMainWindow() {}
  virtual void IdleAction() {}
  virtual bool CanClose();
  // The user's command to end the program, given in any of its windows. While a modal dialog or
  // box is open that only brings it to the front: it waits for an answer, and what has been typed
  // into it is not thrown away. Otherwise EndProgram.
  void Quit();

  // Makes the window on screen and hands the object to the framework; null (and the object
  // deleted) when it cannot be made.
  TWindowsObject* MakeWindow(TWindowsObject* window);
  // Runs the dialog modally and gives its result; the dialog stays the caller's.
  int ExecDialog(TDialog& dialog);

  void NoIdleWorkUntil(uint32_t tick) { IdleQuietReported({tick}); }
  void NoIdleWorkBeforeAnEvent() { IdleQuietReported({}); }
  // Called after the loop has handled events, which may have given idle work to do.
  virtual void EventsHandled() {}
  // What the idle calls since the last take reported (the soonest), and forget it.
  std::optional<IdleQuiet> TakeIdleQuiet() { return std::exchange(quietUntil_, std::nullopt); }
  void PostQuitMessage(int status);
  bool quitting() const { return quit_; }

  // The framework's side: a window object is going away.
  virtual void windowDeleted(TWindowsObject* window);

  // One turn of the loop without sleeping: handles what waits, or makes one idle call when
  // nothing does, and gives what that idle call reported (nullopt: no report, or no idle
  // call). Tests drive the loop with it.
  std::optional<IdleQuiet> RunOnce();
  // Sleeps as a turn's report allows: until an event, or until the reported tick but at most
  // kLongestIdleWait.
  void Rest(std::optional<IdleQuiet> quiet);

 protected:
  // Where both reports arrive; the application keeps the soonest until it is taken.
  virtual void IdleQuietReported(const IdleQuiet& quiet);
  // How Quit ends the program: the main window is closed as its close box closes it.
  virtual void EndProgram();

 private:
  std::unique_ptr<IdleWait> wait_;
  std::optional<IdleQuiet> quietUntil_;
  bool quit_ = false;
};

// The running application object, or null.
TApplication* GetApplication();
