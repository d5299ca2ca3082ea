/*
 * Brings up a private X server with two monitors and openbox, starts programs on it and reads back
 * what they draw. The constructor goes step by step through server, connection, monitors and
 * window manager; a step that fails sets failure_ and leaves display_ null, which is what the
 * class's bool conversion tests. Pixels come from the framebuffer files that Xvfb keeps in
 * framebuffers_, not through the X connection. That connection serves to divide the screen and to
 * cover parts of it.
 */
#include "TwoMonitors.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <chrono>

#include "support/ChildProcesses.h"
#include "support/StartXvfb.h"
#include "support/WindowManagerAnswer.h"

#include <X11/XWDFile.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Xlib's default handler ends the process on a protocol error. With this one a refused request
// goes unnoticed, so results have to be checked by asking the server.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Puts the value together byte by byte, so the host's byte order does not matter: 00 00 0A 00
// gives 2560, the bytes in a line of 640 pixels.
uint32_t bigEndian(const CARD32& field) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&field);
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

}  // namespace

bool TwoMonitors::installed() {
  return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("openbox").isEmpty();
}

TwoMonitors::TwoMonitors(Layout layout) {
  if (!installed()) return;
  // With -fbdir the server keeps each screen in a file Xvfb_screenN of that directory, which pixel
  // reads; -noreset keeps it from starting afresh when its last client leaves.
  QStringList arguments{"-fbdir", framebuffers_.path(), "-nolisten", "tcp", "-noreset"};
  if (layout == Layout::XineramaScreens) {
    arguments << "+xinerama"
              << "-screen"
              << "0"
              << "640x480x24"
              << "-screen"
              << "1"
              << "800x600x24";
    monitors_ = {{0, 0, 0, 640, 480}, {1, 0, 0, 800, 600}};
  } else {
    arguments << "-screen"
              << "0"
              << "1440x600x24";
    // Both monitors lie on screen 0, the second starting where the first ends: 640 + 800 gives the
    // width of 1440, and the taller one gives the height of 600.
    monitors_ = {{0, 0, 0, 640, 480}, {0, 640, 0, 800, 600}};
  }
  name_ = StartXvfb(server_, arguments).toStdString();
  if (name_.empty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) {
    failure_ = "cannot connect to Xvfb";
    return;
  }
  XSetErrorHandler(ignoreErrors);
  // Done before openbox starts, so that the window manager finds both monitors from its beginning.
  if (layout == Layout::RandrMonitors && !divideIntoMonitors()) {
    failure_ = "the screen could not be divided into two RandR monitors";
    XCloseDisplay(display_);
    display_ = nullptr;
    return;
  }
  start(windowManager_, "openbox", {"--sm-disable"}, {});
  // A program started before openbox manages windows could map its own unmanaged, so the
  // constructor waits for the answer.
  if (!WaitForWindowManagerAnswer(display_, std::chrono::seconds(20))) {
    failure_ = "openbox did not answer within 20 seconds";
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

TwoMonitors::~TwoMonitors() {
  // Closed while the server still runs, because XCloseDisplay on a lost connection would end the
  // process. The constructor's failures close it themselves and set it to null, so it is not
  // closed twice.
  if (display_) XCloseDisplay(display_);
  EndServers({&windowManager_, &server_}, 3000);
}

// The screen's one output goes to the left monitor, which so takes the place of the monitor the
// server made for it; the right one has no output of its own.
bool TwoMonitors::divideIntoMonitors() {
  const Window root = DefaultRootWindow(display_);
  XRRScreenResources* resources = XRRGetScreenResources(display_, root);
  if (!resources || resources->noutput < 1) {
    if (resources) XRRFreeScreenResources(resources);
    return false;
  }
  // The id is copied out because the list it stands in is freed next.
  RROutput output = resources->outputs[0];
  XRRFreeScreenResources(resources);
  const char* names[] = {"left", "right"};
  for (size_t i = 0; i < monitors_.size(); ++i) {
    XRRMonitorInfo* info = XRRAllocateMonitor(display_, i == 0 ? 1 : 0);
    info->name = XInternAtom(display_, names[i], False);
    info->x = monitors_[i].x;
    info->y = monitors_[i].y;
    info->width = monitors_[i].width;
    info->height = monitors_[i].height;
    // Millimetres, at four pixels each: 640 pixels become 160 mm, about 100 dots per inch.
    info->mwidth = monitors_[i].width / 4;
    info->mheight = monitors_[i].height / 4;
    if (i == 0) info->outputs[0] = output;
    XRRSetMonitor(display_, root, info);
    XRRFreeMonitors(info);
  }
  // XRRSetMonitor reports nothing and errors are ignored, so the monitors are read back. A wrong
  // count skips the loop, which keeps the index within monitors_.
  int count = 0;
  XRRMonitorInfo* set = XRRGetMonitors(display_, root, True, &count);
  bool divided = count == int(monitors_.size());
  for (int i = 0; divided && i < count; ++i)
    divided = set[i].x == monitors_[size_t(i)].x && set[i].width == monitors_[size_t(i)].width;
  if (set) XRRFreeMonitors(set);
  return divided;
}

// Failures give 0xFFFFFFFF, which no pixel can equal because a colour leaves the top byte zero.
uint32_t TwoMonitors::pixel(const Monitor& monitor, int x, int y) const {
  QFile file(framebuffers_.filePath(QString("Xvfb_screen%1").arg(monitor.screen)));
  if (!file.open(QIODevice::ReadOnly)) return 0xFFFFFFFF;
  XWDFileHeader header{};
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return 0xFFFFFFFF;
  // The pixels follow the header and the colour table. On the 1440-wide screen a line takes 5760
  // bytes, so (10, 2) of the monitor at x = 640 lies 2 * 5760 + 650 * 4 = 14120 bytes further on.
  const qint64 pixels = qint64(bigEndian(header.header_size)) + qint64(bigEndian(header.ncolors)) * sz_XWDColor;
  const qint64 at = pixels + qint64(monitor.y + y) * bigEndian(header.bytes_per_line) + qint64(monitor.x + x) * 4;
  unsigned char bytes[4] = {};
  if (!file.seek(at) || file.read(reinterpret_cast<char*>(bytes), 4) != 4) return 0xFFFFFFFF;
  return uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];  // 32 bits a pixel, lowest byte first
}

bool TwoMonitors::exposeAgain(const Monitor& monitor, int x, int y, int size, uint32_t rgb) const {
  // Above every window, unmanaged; a 24-bit TrueColor pixel is its 0xRRGGBB.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = rgb;
  const Window cover = XCreateWindow(display_, RootWindow(display_, monitor.screen), monitor.x + x, monitor.y + y,
                                     unsigned(size), unsigned(size), 0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display_, cover);
  // Waits until the server has mapped the window and painted its background; otherwise the file
  // could still show the old picture.
  XSync(display_, False);
  const bool shown = pixel(monitor, x + size / 2, y + size / 2) == rgb;
  XDestroyWindow(display_, cover);
  // Once this returns the cover is gone and the server has dealt with the uncovering.
  XSync(display_, False);
  return shown;
}

void TwoMonitors::start(QProcess& process, const QString& program, const QStringList& arguments,
                        const std::map<QString, QString>& environment) const {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("DISPLAY", QString::fromStdString(name_));
  // A platform chosen for the test itself, such as offscreen, would keep a Qt program off this
  // desktop. The caller's variables come after and can override all of this.
  variables.remove("QT_QPA_PLATFORM");
  for (const auto& [name, value] : environment) variables.insert(name, value);
  process.setProcessEnvironment(variables);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  process.waitForStarted();
}
