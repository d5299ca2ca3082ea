/*
 * Brings up a private X server with a window manager and gives tests a view of what its screen
 * shows. The constructor starts Xvfb, connects to it, and then starts openbox if it is there; the
 * open connection is what marks the session as usable. The queries read pixels, root properties
 * and the cursor over that connection, so they need a session that came up. Programs under test go
 * through start, which points them at the same display by its name.
 */
#include "XSession.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

#include <chrono>

#include "support/ChildProcesses.h"
#include "support/StartXvfb.h"
#include "support/WindowManagerAnswer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace {

// Xlib's default handler ends the process on a protocol error, for instance when a window vanishes
// between two requests. With this one the failed call reports it through its result instead.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XSession::XSession(int width, int height) {
  // failure_ stays empty here, which is how a caller tells a missing Xvfb from one that did not
  // come up.
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
  const QString geometry = QString("%1x%2x24").arg(width).arg(height);
  // Without -noreset Xvfb forgets the root's background when its last client leaves.
  name_ = StartXvfb(server_, {"-screen", "0", geometry, "-nolisten", "tcp", "-noreset"}).toStdString();
  if (name_.empty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  // A connection may be refused at first, so it is tried again for up to 10 seconds.
  waitUntil([&] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; }, std::chrono::seconds(10));
  if (!display_) {
    failure_ = "cannot connect to Xvfb";
    return;
  }
  XSetErrorHandler(ignoreErrors);
  // Without openbox the session is still usable, just with no managed windows.
  if (QStandardPaths::findExecutable("openbox").isEmpty()) return;
  start(windowManager_, "openbox", {}, {});
  if (!WaitForWindowManagerAnswer(display_, std::chrono::seconds(20))) {
    failure_ = "openbox did not answer within 20 seconds";
    // Clearing the pointer makes the session count as empty and keeps the destructor from closing
    // the connection twice.
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

XSession::~XSession() {
  // The connection closes while the server still runs; Xlib treats a lost server as a fatal error
  // and would end the test process.
  if (display_) XCloseDisplay(display_);
  EndServers({&windowManager_, &server_}, 3000);
}

unsigned long XSession::root() const { return DefaultRootWindow(display_); }

uint32_t XSession::pixel(unsigned long window, int x, int y) const {
  XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
  // Pixel values are cut to 24 bits below, so this one cannot equal a colour.
  if (!image) return 0xFFFFFFFF;
  const uint32_t value = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

unsigned long XSession::rootPixmapProperty(const char* name) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  unsigned long value = 0;
  // Xlib delivers format 32 items as unsigned long, whatever its width, hence the cast below. A
  // missing property or one of another type gives no items, and the value stays 0.
  if (XGetWindowProperty(display_, root(), XInternAtom(display_, name, False), 0, 1, False, XA_PIXMAP, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1 && format == 32)
    value = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return value;
}

std::vector<XSession::ManagedWindow> XSession::stacking() const {
  std::vector<ManagedWindow> windows;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 1024 windows are read.
  if (XGetWindowProperty(display_, root(), XInternAtom(display_, "_NET_CLIENT_LIST_STACKING", False), 0, 1024, False,
                         XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      char* name = nullptr;
      // A window without a name leaves the pointer null and gets an empty title.
      XFetchName(display_, ids[i], &name);
      windows.push_back({ids[i], name ? name : ""});
      if (name) XFree(name);
    }
  }
  if (data) XFree(data);
  return windows;
}

bool XSession::cursorVisible() const {
  XFixesCursorImage* cursor = XFixesGetCursorImage(display_);
  if (!cursor) return false;
  bool visible = false;
  // One pixel with some opacity is enough: 0x80FF0000 has the alpha 0x80 and ends the loop.
  for (int i = 0; i < int(cursor->width) * int(cursor->height) && !visible; ++i)
    visible = ((cursor->pixels[i] >> 24) & 0xFF) != 0;  // ARGB: the alpha
  XFree(cursor);
  return visible;
}

void XSession::start(QProcess& process, const QString& program, const QStringList& arguments,
                     const std::map<QString, QString>& environment, QProcess::ProcessChannelMode channels) const {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("DISPLAY", QString::fromStdString(name_));
  // The Qt platform chosen for the test itself must not carry over to the program. The caller's
  // variables come after this, so they can set it again or replace DISPLAY.
  variables.remove("QT_QPA_PLATFORM");
  for (const auto& [name, value] : environment) variables.insert(name, value);
  process.setProcessEnvironment(variables);
  process.setProcessChannelMode(channels);
  process.start(program, arguments);
  // A program that could not start leaves the process in the NotRunning state, which the caller
  // can check.
  process.waitForStarted();
}

bool XSession::run(const QString& program, const QStringList& arguments) const {
  QProcess process;
  start(process, program, arguments, {});
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
