/*
 * Reads window frame widths from X11 properties and converts them to Qt margins.
 * WindowManagerFrame looks at a window that already exists. ExpectedWindowManagerFrame sends the
 * window manager a request about a hidden window, then calls WindowManagerFrame repeatedly until
 * the answer appears or the checks run out. It stores the outcome per set of window flags, so the
 * wait is paid once for each.
 */
#include "platform/ui/WindowManagerFrame.h"

#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/ui/X11Display.h"

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// A window manager that supports the request answers within a round trip or two.
constexpr int kAnswerChecks = 20;
// 20 checks 5000 µs apart: an unanswered request sleeps for about 100 ms in all.
constexpr useconds_t kBetweenChecks = 5000;  // µs
}  // namespace

std::optional<QMargins> WindowManagerFrame(const QWidget& window) {
  Display* display = QtX11Display();
  // The test for a created window comes before winId(), which would otherwise make the native
  // window as a side effect.
  if (!display || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<QMargins> frame;
  if (XGetWindowProperty(display, static_cast<Window>(window.winId()),
                         XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 4) {
    // Left, right, top, bottom, in the screen's pixels; Qt's geometry is in units of the
    // device pixel ratio.
    const auto* extents = reinterpret_cast<const long*>(data);
    // Xlib hands format 32 items over as longs, even where a long has 64 bits.
    const qreal ratio = window.devicePixelRatioF();
    const auto units = [ratio](long pixels) { return qRound(qreal(pixels) / ratio); };
    // QMargins takes left, top, right, bottom, so the middle two trade places: extents 2, 2, 60, 4
    // at ratio 2 become margins 1, 30, 1, 2.
    frame = QMargins(units(extents[0]), units(extents[2]), units(extents[1]), units(extents[3]));
  }
  if (data) XFree(data);
  return frame;
}

std::optional<QMargins> ExpectedWindowManagerFrame(Qt::WindowFlags flags) {
  static std::map<int, std::optional<QMargins>> answers;
  if (const auto known = answers.find(int(flags)); known != answers.end()) return known->second;
  Display* display = QtX11Display();
  if (!display) return std::nullopt;
  const Window root = DefaultRootWindow(display);
  // Only a window manager that says it supports the request answers it.
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool supported = false;
  if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM, &type,
                         &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    supported = std::find(atoms, atoms + count, request) != atoms + count;
  }
  if (data) XFree(data);
  // The entry is made empty before the outcome is known, so a refusal or a timeout is remembered
  // too and later calls return at once. The loop below fills it through this reference.
  std::optional<QMargins>& answer = answers[int(flags)];
  if (!supported) return answer;
  QWidget question(nullptr, flags);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = static_cast<Window>(question.winId());
  message.xclient.message_type = request;
  message.xclient.format = 32;
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display);
  for (int check = 0; check < kAnswerChecks && !answer; ++check) {
    answer = WindowManagerFrame(question);
    if (!answer) ::usleep(kBetweenChecks);
  }
  return answer;
}
