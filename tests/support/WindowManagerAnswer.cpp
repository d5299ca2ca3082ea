/*
 * Sends a frame extents request for a probe window that is never mapped, and polls until the
 * property appears on it.
 */
#include "support/WindowManagerAnswer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace {

bool hasFrameExtents(Display* x, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Only four 32-bit cardinals count as an answer. Xlib can hand back data of another shape too,
  // so it is freed either way.
  const bool set = XGetWindowProperty(x, window, XInternAtom(x, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                                      &type, &format, &count, &after, &data) == Success &&
                   data && format == 32 && count == 4;
  if (data) XFree(data);
  return set;
}

}  // namespace

bool WaitForWindowManagerAnswer(Display* x, std::chrono::milliseconds limit) {
  using std::chrono::steady_clock;
  const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = probe;
  request.xclient.message_type = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  const auto giveUp = steady_clock::now() + limit;
  bool answered = false;
  // The first pass sends at once, later ones after 200 ms, while the property is checked about
  // every 10 ms. That check waits for the server's reply, which also flushes the queued request.
  for (auto resend = steady_clock::now(); !answered && steady_clock::now() < giveUp;) {
    if (steady_clock::now() >= resend) {
      XSendEvent(x, DefaultRootWindow(x), False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
      resend = steady_clock::now() + std::chrono::milliseconds(200);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    answered = hasFrameExtents(x, probe);
  }
  XDestroyWindow(x, probe);
  XSync(x, False);
  return answered;
}
