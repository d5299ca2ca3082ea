/*
 * Runs Xvfb and openbox as child processes and looks at their screen through one Xlib connection.
 * start() works in a fixed order: server, display number, DISPLAY, connection, window manager, and
 * the desktop is published through current() only when the last step has succeeded. The queries
 * then read window properties and pixels over that connection, and the destructor closes it before
 * it ends the two processes.
 */
#include "XDesktop.h"

#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "support/WindowManagerAnswer.h"

namespace {

// Empty until start() has fully succeeded. Being a static, it is destroyed at normal program exit,
// which ends both child processes.
std::unique_ptr<XDesktop>& current() {
  static std::unique_ptr<XDesktop> desktop;
  return desktop;
}

// Kept outside the desktop object, because a failed start() destroys that object.
std::string& whyUnavailable() {
  static std::string reason;
  return reason;
}

// Tries each PATH entry in turn: "/usr/bin:/bin" gives /usr/bin/Xvfb, then /bin/Xvfb. Empty
// entries are skipped, and an unset PATH finds nothing.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string dir = rest.substr(0, colon);
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return false;
}

// Starts `arguments` with its output silenced and, when `keep` is set, that descriptor as 3. The
// child is killed with the test program, however that ends, so no server outlives it.
pid_t spawn(std::vector<std::string> arguments, int keep = -1) {
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, which is taken by value so that they are
  // writable and stay in place until execvp.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  // The parent leaves here, with the child's id or with -1 when fork failed; what follows runs in
  // the child.
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
  if (keep >= 0) ::dup2(keep, 3);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Asks with SIGTERM, polls for about a second (100 times 10 ms), then kills. Either way the child
// is reaped. The guard matters because kill() takes 0 and negative ids as groups of processes, and
// -1 is the value of a process that never started.
void stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// The display number Xvfb writes to the descriptor it was given, once it is ready for clients.
std::optional<std::string> readDisplayNumber(int fd) {
  std::string number;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < giveUp) {
    pollfd wait{fd, POLLIN, 0};
    // The short wait lets the loop look at its deadline ten times a second.
    if (::poll(&wait, 1, 100) <= 0) continue;
    char c = 0;
    // End of file means that the server went away before it finished the line. It is seen at once
    // only because start() has closed its own copy of the writing end.
    if (::read(fd, &c, 1) != 1) return std::nullopt;
    // The bytes '9', '9' and a newline give ":99".
    if (c == '\n') return number.empty() ? std::nullopt : std::optional(":" + number);
    number += c;
  }
  return std::nullopt;
}

// Gives an empty list when the property is missing, has another type or is not of format 32. Xlib
// hands out format 32 as an array of C longs, even where a long has 64 bits, hence the cast. At
// most 1024 values are read.
std::vector<unsigned long> longsProperty(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType, &format,
                         &count, &after, &data) == Success &&
      data && format == 32)
    values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
  if (data) XFree(data);
  return values;
}

std::string textProperty(Display* display, Window window) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &actualType, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    text.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return text;
}

// Windows come and go while they are looked at: a property of one just gone is simply not there.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::optional<std::string> XDesktop::start(int width, int height) {
  // A second call keeps the running desktop and ignores the size it was given.
  if (current()) return current()->display_;
  if (!installed()) {
    whyUnavailable() = "Xvfb or openbox is not installed";
    return std::nullopt;
  }
  // From here on a failed step just returns: the destructor then ends whatever had been started.
  std::unique_ptr<XDesktop> desktop(new XDesktop);
  desktop->width_ = width;
  desktop->height_ = height;
  int ready[2];
  if (::pipe(ready) != 0) return std::nullopt;
  desktop->server_ =
      spawn({"Xvfb", "-displayfd", "3", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
             "-nolisten", "tcp", "-noreset"},
            ready[1]);
  ::close(ready[1]);
  const std::optional<std::string> display = desktop->server_ > 0 ? readDisplayNumber(ready[0]) : std::nullopt;
  ::close(ready[0]);
  if (!display) {
    whyUnavailable() = "Xvfb did not start";
    return std::nullopt;
  }
  desktop->display_ = *display;
  ::setenv("DISPLAY", display->c_str(), 1);
  // Xlib's default handler would end the test program on the first query of a window that has just
  // closed.
  XSetErrorHandler(ignoreError);
  desktop->connection_ = XOpenDisplay(display->c_str());
  if (!desktop->connection_) {
    whyUnavailable() = "cannot connect to Xvfb";
    return std::nullopt;
  }
  // openbox finds the server through the DISPLAY set above, so it cannot be started earlier.
  desktop->windowManager_ = spawn({"openbox", "--sm-disable"});
  if (!WaitForWindowManagerAnswer(desktop->connection_, std::chrono::seconds(20))) {
    whyUnavailable() = "openbox did not answer within 20 seconds";
    return std::nullopt;
  }
  current() = std::move(desktop);
  return current()->display_;
}

XDesktop* XDesktop::instance() { return current().get(); }

bool XDesktop::installed() { return onPath("Xvfb") && onPath("openbox"); }

const std::string& XDesktop::unavailableBecause() { return whyUnavailable(); }

XDesktop::~XDesktop() {
  // The connection goes first, while the server still runs: Xlib ends the whole program when it
  // finds its server gone.
  if (connection_) XCloseDisplay(connection_);
  stop(windowManager_);
  stop(server_);
}

std::vector<XDesktop::ManagedWindow> XDesktop::windows(pid_t pid) const {
  Display* x = connection_;
  std::vector<ManagedWindow> found;
  for (unsigned long id : longsProperty(x, DefaultRootWindow(x), "_NET_CLIENT_LIST", XA_WINDOW)) {
    if (pid) {
      const std::vector<unsigned long> owner = longsProperty(x, id, "_NET_WM_PID", XA_CARDINAL);
      // A window that does not state its process is left out when one is asked for.
      if (owner.empty() || pid_t(owner[0]) != pid) continue;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x, id, &attributes)) continue;
    ManagedWindow window;
    window.id = id;
    window.title = textProperty(x, id);
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the frame, so the
    // window's origin is translated to the root's coordinates.
    XTranslateCoordinates(x, id, DefaultRootWindow(x), 0, 0, &window.client.x, &window.client.y, &child);
    window.client.width = attributes.width;
    window.client.height = attributes.height;
    const std::vector<unsigned long> extents = longsProperty(x, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // The property lists left, right, top, bottom, the order of Frame's members. Without it the
    // frame stays all zeros.
    if (extents.size() == 4) window.frame = {int(extents[0]), int(extents[1]), int(extents[2]), int(extents[3])};
    const Atom fullScreen = XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False);
    for (unsigned long state : longsProperty(x, id, "_NET_WM_STATE", XA_ATOM))
      window.fullScreen = window.fullScreen || state == fullScreen;
    found.push_back(window);
  }
  return found;
}

bool XDesktop::typeKey(unsigned long window, const std::string& keySymbol, bool control) const {
  Display* x = connection_;
  const KeyCode code = XKeysymToKeycode(x, XStringToKeysym(keySymbol.c_str()));
  // Also reached for a name X does not know, which maps to no key.
  if (code == 0) return false;
  XKeyEvent key{};
  key.display = x;
  key.window = window;
  key.root = DefaultRootWindow(x);
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = code;
  key.state = control ? ControlMask : 0;
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XEvent event{};
    event.xkey = key;
    // The event goes straight to the window, so it need not have the keyboard focus.
    XSendEvent(x, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XFlush(x);
  return true;
}

QImage XDesktop::grab() const {
  Display* x = connection_;
  XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
  if (!image) return {};
  QImage picture(width_, height_, QImage::Format_RGB32);
  // The screen has 24 bits of colour, and Format_RGB32 wants the top byte set: 0xFF0000 is stored
  // as 0xFFFF0000.
  for (int y = 0; y < height_; ++y)
    for (int px = 0; px < width_; ++px) picture.setPixel(px, y, uint32_t(XGetPixel(image, px, y)) | 0xFF000000u);
  XDestroyImage(image);
  return picture;
}

// An empty picture from a failed grab cannot be saved, so that gives false too.
bool XDesktop::screenshot(const std::string& path) const { return grab().save(QString::fromStdString(path), "PNG"); }
