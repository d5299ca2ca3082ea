#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/DisplayWindow.h"

class DesktopSaverHold;

// The screen saver: a borderless window over the whole desktop, cursor hidden, that shows the
// pictures of the screen saver's library (section Setup) until the user touches a key, a
// button or moves the mouse 70 pixels, or another program becomes active. Closing it leaves
// the last screen as the wallpaper when that is chosen, and ends the program.
//
// On a desktop of several monitors the window covers the first and opens one more saver window
// over each of the others, each with its own show; input to any of them, or the program losing
// the activation, closes the first, and the others go with it.
//
// Given a window of a screen-saver daemon (Attr.ForeignParent), it draws in that window
// instead, leaves input to the daemon, and ends when the daemon asks (EndNow).
class TSaverWindow : public TDisplayWindow {
 public:
  TSaverWindow(TWindowsObject* parent, ShowMedia& media, std::string title);
  ~TSaverWindow() override;

  std::string GetClassName() override { return "ScreenSaver.Lumavist"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  // The other monitors' windows step with this one.
  void IdleStep() override;
  void onActivate(const Activate& activate) override;
  void onMouseMove(const MouseMove& move) override;
  void onKey(const KeyPress& press) override;
  void onClick(const Click& click) override;
  bool onSysCommand(const SysCommand& command) override;
  void onClose() override;
  // Not while it draws for a daemon: no one could answer the box there, and the show goes on.
  bool ClosesAfterFileError() const override;

  // What closing does before the window goes (the CD saved, the wallpaper left), then the end
  // of the process at once: a daemon that ends its saver has already taken the screen back.
  [[noreturn]] void EndNow();

  // A mouse movement this far from where the cursor stood at set-up ends the saver.
  static constexpr int kMouseThreshold = 70;

  // Where the pointer stood at set-up or, where the system tells its place only over the
  // window, where it was first seen over it.
  POINT StartCursor;
  bool SkipFirstStep = true;

 protected:
  // A picture, once its interval has passed, from the next entry of the library.
  Steps<> ShowSteps() override;

 private:
  // One more saver window, of the first, over `monitor`.
  TSaverWindow(TSaverWindow& lead, const RECT& monitor);

  bool drawsForDaemon() const { return Attr.ForeignParent != 0; }
  TSaverWindow& lead() { return lead_ ? *lead_ : *this; }
  // Another of the saver's windows holds the activation.
  bool anotherSaverWindowActive();
  void closeSaver() { lead().Post(Close{}); }
  void cover(const RECT& monitor);
  void beforeClosing();
  void leaveWallpaper();

  TSaverWindow* lead_ = nullptr;  // none: this is the first window
  RECT monitor_{};
  std::vector<std::unique_ptr<TSaverWindow>> others_;

  bool libraryEmpty_ = false;
  // The last entry gave no picture (it could not be opened or decoded): the next one waits for
  // the deadline, so a library of bad entries is passed over one entry per interval.
  bool entryPassedOver_ = false;
  bool startCursorKnown_ = true;
  std::unique_ptr<DesktopSaverHold> desktopSaverHold_;
};
