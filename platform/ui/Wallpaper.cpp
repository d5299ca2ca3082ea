#include "platform/ui/Wallpaper.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

// Xlib's macros collide with Qt's names; it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A desktop's settings tool that does not answer in this time is left behind.
constexpr int kToolTimeout = 5000;  // ms

// The name of the X display the program shows on, for a connection of the wallpaper's own;
// empty when it shows on none (a Wayland compositor's X server for older programs is not its
// desktop).
QByteArray displayName() {
  if (qGuiApp && QGuiApplication::platformName() != "xcb") return {};
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->display()) return DisplayString(x11->display());
  return qgetenv("DISPLAY");
}

Pixmap pixmapProperty(Display* display, Window root, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Pixmap pixmap = None;
  if (XGetWindowProperty(display, root, property, 0, 1, False, XA_PIXMAP, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_PIXMAP && format == 32 && count == 1)
    pixmap = *reinterpret_cast<Pixmap*>(data);
  if (data) XFree(data);
  return pixmap;
}

// One colour channel of 0..255 placed under a visual's mask.
unsigned long channel(unsigned value, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  int bits = 0;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const unsigned long scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
  return (scaled << shift) & mask;
}

// A pixmap of the root's size and depth with the picture at its top-left corner, black beyond it.
Pixmap makePixmap(Display* display, int screen, const QImage& picture) {
  const Window root = RootWindow(display, screen);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  const int depth = DefaultDepth(display, screen);
  Visual* visual = DefaultVisual(display, screen);
  XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0);
  if (!image) return None;
  image->data = static_cast<char*>(calloc(size_t(image->bytes_per_line) * height, 1));
  if (!image->data) {
    XDestroyImage(image);
    return None;
  }
  const int shownWidth = std::min(width, picture.width());
  const int shownHeight = std::min(height, picture.height());
  for (int y = 0; y < shownHeight; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < shownWidth; ++x)
      XPutPixel(image, x, y,
                channel(qRed(row[x]), visual->red_mask) | channel(qGreen(row[x]), visual->green_mask) |
                    channel(qBlue(row[x]), visual->blue_mask));
  }
  const Pixmap pixmap = XCreatePixmap(display, root, unsigned(width), unsigned(height), unsigned(depth));
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
  XFreeGC(display, gc);
  XDestroyImage(image);
  return pixmap;
}

bool setRootBackground(const QImage& picture) {
  const QByteArray name = displayName();
  if (name.isEmpty()) return false;
  Display* display = XOpenDisplay(name.constData());
  if (!display) return false;
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  if (DefaultVisual(display, screen)->c_class != TrueColor) {
    XCloseDisplay(display);
    return false;
  }
  const Pixmap pixmap = makePixmap(display, screen, picture);
  if (pixmap == None) {
    XCloseDisplay(display);
    return false;
  }
  const Atom rootPixmap = XInternAtom(display, "_XROOTPMAP_ID", False);
  const Atom setRootPixmap = XInternAtom(display, "ESETROOT_PMAP_ID", False);
  XGrabServer(display);
  // The pixmap of the wallpaper before belongs to the client that left it; that client, kept
  // only for it, goes with it.
  const Pixmap previous = pixmapProperty(display, root, setRootPixmap);
  if (previous != None && previous == pixmapProperty(display, root, rootPixmap)) XKillClient(display, previous);
  XSetWindowBackgroundPixmap(display, root, pixmap);
  XClearWindow(display, root);
  XChangeProperty(display, root, rootPixmap, XA_PIXMAP, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pixmap), 1);
  XChangeProperty(display, root, setRootPixmap, XA_PIXMAP, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pixmap), 1);
  XUngrabServer(display);
  // The pixmap outlives this connection, and so the program.
  XSetCloseDownMode(display, RetainPermanent);
  XCloseDisplay(display);
  return true;
}

// Runs a desktop's settings tool with these arguments, without a shell; false when it is not
// installed or fails.
bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
  const QString found = QStandardPaths::findExecutable(program);
  if (found.isEmpty()) return false;
  QProcess process;
  process.setProgram(found);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForFinished(kToolTimeout)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool desktopIs(const QString& name) {
  const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  for (const QString& desktop : desktops.split(':', Qt::SkipEmptyParts))
    if (desktop.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void recordInDesktopSettings(const QString& path) {
  if (desktopIs("GNOME")) {
    const QString uri = QUrl::fromLocalFile(path).toString();
    runTool("gsettings", {"set", "org.gnome.desktop.background", "picture-uri", uri});
    runTool("gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", uri});
  }
  if (desktopIs("XFCE")) {
    QString properties;
    if (!runTool("xfconf-query", {"--channel", "xfce4-desktop", "--list"}, &properties)) return;
    for (const QString& property : properties.split('\n', Qt::SkipEmptyParts))
      if (property.startsWith("/backdrop/") && property.endsWith("/last-image"))
        runTool("xfconf-query", {"--channel", "xfce4-desktop", "--property", property, "--set", path});
  }
}

}  // namespace

bool SystemParametersInfo(unsigned action, unsigned, const std::string& path, unsigned flags) {
  if (action != SPI_SETDESKWALLPAPER) return false;
  const QString file = QString::fromStdString(path);
  const QImage picture = QImage(file, "BMP").convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) return false;
  const bool shown = setRootBackground(picture);
  if (flags & SPIF_UPDATEINIFILE) recordInDesktopSettings(file);
  return shown;
}
