#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Events.h"

class TControl;
class QWidget;

// The framework's own: a paint the window owes, asked for by InvalidateRect.
struct PaintDue {};

// Everything a window can be sent or posted.
using Event =
    std::variant<KeyPress, MouseMove, Click, Resize, Activate, Close, SysCommand, Command, PostedCall, PaintDue>;

// What windows and dialogs share: a parent, a title, an on-screen counterpart once made, the
// typed handlers that the window system's events reach (on…), child controls, and the close
// protocol.
//
// Ownership: window objects are made with new. MakeWindow hands one to the framework,
// which deletes it when its window is destroyed (CloseWindow, ShutDownWindow, or its parent
// going away). A dialog run by ExecDialog stays with its caller. Controls made with a parent
// belong to that parent.
class TWindowsObject {
 public:
  TWindowsObject(TWindowsObject* parent, std::string title);
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  TWindowsObject* Parent;
  std::string Title;

  // Makes the window on screen; false when it cannot be made. MakeWindow calls it.
  virtual bool Create() = 0;
  // Runs once the window exists, before it is first sized and shown.
  virtual void SetupWindow() {}
  virtual bool CanClose() { return true; }
  // Asks CanClose, then ShutDownWindow.
  virtual void CloseWindow();
  // Destroy, then deletes the object (a modal dialog ends its loop instead). Asked while one of
  // the window's handlers runs (one waiting in a modal dialog of the window's, say), it dismisses
  // the window's modal dialogs as by Cancel and the window goes when that handler returns: no
  // handler goes on in a deleted window.
  virtual void ShutDownWindow();
  // Takes the window off the screen; the object stays.
  virtual void Destroy();

  // The handlers. Each does nothing unless said otherwise.
  virtual void onKey(const KeyPress&) {}
  virtual void onMouseMove(const MouseMove&) {}
  virtual void onClick(const Click&) {}
  virtual void onResize(const Resize&) {}
  virtual void onActivate(const Activate&) {}
  // The close box: the main window asks the application whether the program may end and then
  // shuts down; any other window closes as CloseWindow does.
  virtual void onClose();
  // True when the command is taken, and nothing else follows from it.
  virtual bool onSysCommand(const SysCommand&) { return false; }
  virtual void onCommand(const Command&) {}
  // The largest outer size the user may give the window, asked once as it is made.
  virtual void onSizeLimits(SIZE&) {}

  // The event goes behind what waits in the queue; during a show step it waits for the step.
  void Post(Event event);
  // Handled at once, before the call returns; what onSysCommand answered, else false.
  bool Send(const Event& event);

  bool IsWindow() const { return host_ != nullptr; }
  // The window holds the activation now.
  bool IsActiveWindow() const;
  void EnableWindow(bool enable);
  // SW_SHOWNORMAL and SW_RESTORE bring a minimized or maximized window back to its own size; a
  // full-screen window stays full screen.
  void ShowWindow(int command);
  // Screen coordinates of the outer (frame) rectangle, and the client rectangle from (0, 0).
  RECT GetWindowRect() const;
  RECT GetClientRect() const;
  // Moves and sizes the outer rectangle. The window's own content is kept; repaint asks for
  // a paint of the whole client area.
  void MoveWindow(int x, int y, int width, int height, bool repaint);

  // The framework's side: the on-screen counterpart and the controls made on it.
  QWidget* host() const { return host_; }
  void addControl(TControl* control);
  void removeControl(TControl* control);
  TControl* controlById(ControlId id) const;
  const std::vector<TControl*>& controls() const { return controls_; }
  // Called by the host when the on-screen window goes away without being asked to.
  void hostDestroyed();

 protected:
  void setHost(QWidget* host);
  // Binds every control object to its on-screen control (made by the subclass's Create).
  void createControls();
  // The size of the client area changed: the framework's bookkeeping before onResize.
  virtual void clientResized(int, int) {}
  // A paint asked for by InvalidateRect is due.
  virtual void paintDue() {}

 private:
  bool deliver(const Event& event);
  void destroyAndDelete();

  QWidget* host_ = nullptr;
  int handlersRunning_ = 0;
  bool shutDownAsked_ = false;
  std::vector<TControl*> controls_;
};

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;
