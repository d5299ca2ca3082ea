#include "platform/ui/WindowsObject.h"

#include <QApplication>
#include <QMargins>
#include <QWidget>

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HostLink.h"
#include "platform/ui/ModalWindows.h"
#include "platform/ui/PostedEvent.h"
#include "platform/ui/WindowManagerFrame.h"

namespace {

// A window manager frames a window only once it is on the screen. Until then a framed window is
// taken to get the frame the window manager says it will give, or else the frame the last framed
// window got.
QMargins& lastKnownFrame() {
  static QMargins frame;
  return frame;
}

// The frame Qt knows of, or else the one the window manager has set on the window.
QMargins measuredFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const QMargins measured(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                          frame.bottom() - client.bottom());
  if (!measured.isNull() || !window.isVisible()) return measured;
  return WindowManagerFrame(window).value_or(QMargins());
}

bool isFramed(const QWidget& window) { return window.isWindow() && !(window.windowFlags() & Qt::FramelessWindowHint); }

QMargins frameOf(const QWidget& window) {
  if (!isFramed(window)) return {};
  if (const QMargins measured = measuredFrame(window); !measured.isNull()) return lastKnownFrame() = measured;
  if (window.isVisible()) return {};
  if (const std::optional<QMargins> expected = ExpectedWindowManagerFrame(window.windowFlags())) return *expected;
  // No window has been measured yet: one already framed on the screen tells.
  if (lastKnownFrame().isNull())
    for (const QWidget* other : QApplication::topLevelWidgets())
      if (other != &window && isFramed(*other) && other->isVisible()) {
        if (const QMargins measured = measuredFrame(*other); !measured.isNull()) {
          lastKnownFrame() = measured;
          break;
        }
      }
  return lastKnownFrame();
}

}  // namespace

TWindowsObject::TWindowsObject(TWindowsObject* parent, std::string title) : Parent(parent), Title(std::move(title)) {}

TWindowsObject::~TWindowsObject() {
  // Controls unregister themselves as they go.
  while (!controls_.empty()) delete controls_.back();
  TWindowsObject::Destroy();
  if (TApplication* app = GetApplication()) app->windowDeleted(this);
}

void TWindowsObject::CloseWindow() {
  if (CanClose()) ShutDownWindow();
}

void TWindowsObject::ShutDownWindow() {
  if (handlersRunning_ == 0) {
    destroyAndDelete();
    return;
  }
  shutDownAsked_ = true;
  if (host_) DismissModalWindowsOf(*host_);
}

void TWindowsObject::destroyAndDelete() {
  Destroy();
  delete this;
}

void TWindowsObject::onClose() {
  TApplication* app = GetApplication();
  if (app && app->MainWindow == this) {
    if (app->CanClose()) ShutDownWindow();
    return;
  }
  CloseWindow();
}

void TWindowsObject::Post(Event event) {
  if (host_) QCoreApplication::postEvent(host_, new PostedEvent(std::move(event)));
}

bool TWindowsObject::Send(const Event& event) {
  ++handlersRunning_;
  const bool taken = deliver(event);
  if (--handlersRunning_ == 0 && shutDownAsked_) destroyAndDelete();
  return taken;
}

bool TWindowsObject::deliver(const Event& event) {
  struct Handlers {
    TWindowsObject& window;
    bool operator()(const KeyPress& press) const { return window.onKey(press), false; }
    bool operator()(const MouseMove& move) const { return window.onMouseMove(move), false; }
    bool operator()(const Click& click) const { return window.onClick(click), false; }
    bool operator()(const Resize& resize) const { return window.onResize(resize), false; }
    bool operator()(const Activate& activate) const { return window.onActivate(activate), false; }
    bool operator()(const Close&) const { return window.onClose(), false; }
    bool operator()(const SysCommand& command) const { return window.onSysCommand(command); }
    bool operator()(const Command& command) const { return window.onCommand(command), false; }
    bool operator()(const PostedCall& call) const { return call.run(), false; }
    bool operator()(const PaintDue&) const { return window.paintDue(), false; }
  };
  return std::visit(Handlers{*this}, event);
}

void TWindowsObject::EnableWindow(bool enable) {
  if (host_) host_->setEnabled(enable);
}

void TWindowsObject::ShowWindow(int command) {
  if (!host_) return;
  switch (command) {
    case SW_HIDE: host_->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: host_->showMinimized(); break;
    case SW_SHOWMAXIMIZED: host_->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      // Windows' restore undoes only minimizing and maximizing: a window that has put itself
      // over the whole screen stays there.
      host_->setWindowState(host_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
      host_->show();
      break;
    default: host_->show(); break;
  }
}

bool TWindowsObject::IsActiveWindow() const { return host_ && QApplication::activeWindow() == host_->window(); }

RECT TWindowsObject::GetWindowRect() const {
  if (!host_) return {};
  const QRect outer = host_->geometry().marginsAdded(frameOf(*host_));
  return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

RECT TWindowsObject::GetClientRect() const {
  if (!host_) return {};
  return {0, 0, host_->width(), host_->height()};
}

void TWindowsObject::MoveWindow(int x, int y, int width, int height, bool) {
  if (!host_) return;
  const RECT outer = GetWindowRect();
  const int frameWidth = outer.width() - host_->width();
  const int frameHeight = outer.height() - host_->height();
  const int clientWidth = std::max(0, width - frameWidth);
  const int clientHeight = std::max(0, height - frameHeight);
  // A window asked to stay where it stands is not moved: while a window manager is still placing
  // it, its recorded place can be a step behind, and moving it there would shift it.
  if (x != outer.left || y != outer.top) host_->move(x, y);
  const bool resized = clientWidth != host_->width() || clientHeight != host_->height();
  host_->resize(clientWidth, clientHeight);
  if (resized) clientResized(host_->width(), host_->height());
}

void TWindowsObject::addControl(TControl* control) { controls_.push_back(control); }

void TWindowsObject::removeControl(TControl* control) { std::erase(controls_, control); }

TControl* TWindowsObject::controlById(ControlId id) const {
  for (TControl* control : controls_)
    if (control->Id == id.value()) return control;
  return nullptr;
}

void TWindowsObject::hostDestroyed() { host_ = nullptr; }

void TWindowsObject::setHost(QWidget* host) {
  host_ = host;
  if (auto* link = dynamic_cast<HostLink*>(host)) link->owner = this;
  host_->setWindowTitle(QString::fromStdString(Title));
  WatchApplicationActivation();
}

void TWindowsObject::createControls() {
  for (TControl* control : controls_) control->attach();
}

void TWindowsObject::Destroy() {
  if (!host_) return;
  QWidget* host = host_;
  host_ = nullptr;
  if (auto* link = dynamic_cast<HostLink*>(host)) link->owner = nullptr;
  for (TControl* control : controls_) control->detach();
  // The host may be in the middle of delivering the event that closed it.
  host->hide();
  host->deleteLater();
}
