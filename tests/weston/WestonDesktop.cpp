/*
 * Brings up a nested desktop, Xvfb with Weston drawing into it, and observes it from outside
 * through command-line tools. The constructor takes its steps in order of dependency and stops at
 * the first that fails, with the reason in missing_ or failure_. Two sources then answer the
 * queries: grab reads the X screen's pixels, while windows and pointer parse the text of Weston's
 * scene graph. Both go through run, whose environment names the display, runtime directory and
 * socket Weston was started with.
 */
#include "WestonDesktop.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>

#include "support/ChildProcesses.h"
#include "support/StartXvfb.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// The desktop shell's layer of full-screen windows, above its panel's.
constexpr const char* kFullScreenLayer = "0xb0000000";

// Known colours, and nothing that moves or blanks on its own: a fade, a zoom, the idle lock.
constexpr const char* kConfiguration =
    "[core]\nidle-time=0\n"
    "[shell]\nbackground-color=0xff204060\npanel-color=0xff603010\npanel-position=top\nlocking=false\n"
    "animation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n";

// Away from the middle, where the X server puts the pointer.
QPoint belowPanel(const QImage& screen) { return {screen.width() / 4, screen.height() * 3 / 4}; }

// Every output of that width shows them.
bool shows(const QImage& screen, int width, uint32_t top, uint32_t below) {
  if (screen.isNull()) return false;
  // Walks the X screen in steps of one output's width: 2048 pixels at width 1024 give outputs at 0
  // and 1024. Each is sampled at two points, for 1024 x 768 at (512, 16) and (256, 576), with the
  // alpha byte masked off.
  for (int left = 0; left < screen.width(); left += width) {
    const QImage output = screen.copy(left, 0, width, screen.height());
    if ((output.pixel(width / 2, WestonDesktop::kPanelHeight / 2) & 0xFFFFFF) != top ||
        (output.pixel(belowPanel(output)) & 0xFFFFFF) != below)
      return false;
  }
  return true;
}

}  // namespace

WestonDesktop::WestonDesktop(int width, int height, int outputs) : width_(width), height_(height), outputs_(outputs) {
  for (const char* program : {"Xvfb", "weston", "weston-debug", "import", "xdotool", "xprop"})
    if (QStandardPaths::findExecutable(program).isEmpty()) {
      missing_ = std::string(program) + " is not installed";
      return;
    }
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
  if (!QFile::exists(plugin)) {
    missing_ = "Qt's wayland platform plugin is not installed";
    return;
  }
  display_ = StartXvfb(
      server_, {"-screen", "0", QString("%1x%2x24").arg(width * outputs).arg(height), "-nolisten", "tcp", "-noreset"});
  if (display_.isEmpty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  const QString configuration = runtime_.filePath("weston.ini");
  QFile file(configuration);
  if (!file.open(QIODevice::WriteOnly) || file.write(kConfiguration) < 0) {
    failure_ = "cannot write weston.ini";
    return;
  }
  // Closing flushes the buffered text, which must be in the file before Weston reads it.
  file.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  environment.insert("XDG_RUNTIME_DIR", runtime_.path());
  environment.remove("WAYLAND_DISPLAY");
  compositor_.setProcessEnvironment(environment);
  compositor_.setProcessChannelMode(QProcess::MergedChannels);
  compositor_.setStandardOutputFile(runtime_.filePath("weston.log"));
  // --debug offers the debug protocol, through which weston-debug reads the scene graph.
  compositor_.start("weston", {"--backend=x11-backend.so", "--socket=lumavist", QString("--width=%1").arg(width),
                               QString("--height=%1").arg(height), QString("--output-count=%1").arg(outputs),
                               "--use-pixman", "--debug", "--config=" + configuration});
  if (!compositor_.waitForStarted()) {
    failure_ = "weston did not start";
    return;
  }
  // Its outputs' windows all open at the X screen's corner: each goes where its output stands,
  // told by its title ("Weston Compositor - screen1"), which Weston gives as _NET_WM_NAME alone.
  QByteArray found;
  // An empty search result still splits into one empty entry, so a count of one would prove
  // nothing; with two or more outputs a matching count means real windows.
  if (outputs > 1 && !waitUntil(
                         [&] {
                           return run("xdotool", {"search", "--class", "Weston Compositor"}, &found) &&
                                  found.trimmed().split('\n').size() == outputs;
                         },
                         30s)) {
    failure_ = "weston did not open a window for each output";
    return;
  }
  for (const QByteArray& id : found.trimmed().split('\n')) {
    QByteArray name;
    if (!run("xprop", {"-id", QString::fromLatin1(id), "_NET_WM_NAME"}, &name)) continue;
    static const QRegularExpression screenNumber("screen(\\d+)");
    // The number is 0 for screen0 and also when the title has none, and such a window is not
    // moved. Otherwise, with width 1024, screen1 goes to x = 1024 and screen2 to 2048.
    const int output = screenNumber.match(QString::fromUtf8(name)).captured(1).toInt();
    if (output > 0 && !run("xdotool", {"windowmove", QString::fromLatin1(id), QString::number(width * output), "0"})) {
      failure_ = "cannot move weston's window of output " + std::to_string(output);
      return;
    }
  }
  // Ready once its shell has drawn the panel and the background on every output.
  if (!waitUntil([&] { return compositor_.state() != QProcess::Running || shows(grab(), width, kPanel, kBackground); },
                 30s) ||
      compositor_.state() != QProcess::Running) {
    const QImage seen = grab();
    failure_ = "weston showed no panel over its background within 30 seconds (see " +
               runtime_.filePath("weston.log").toStdString() + "): " +
               (seen.isNull() ? std::string("no screenshot")
                              : QString("0x%1 over 0x%2")
                                    .arg(seen.pixel(seen.width() / 2, kPanelHeight / 2) & 0xFFFFFF, 6, 16, QChar('0'))
                                    .arg(seen.pixel(belowPanel(seen)) & 0xFFFFFF, 6, 16, QChar('0'))
                                    .toStdString());
  }
  // The message above names weston.log, so the directory must outlive this object for the log to
  // be read.
  if (!failure_.empty()) runtime_.setAutoRemove(false);
}

// Runs before any member is destroyed, so both processes are dealt with while the runtime
// directory still exists; Weston is listed ahead of the X server it draws on.
WestonDesktop::~WestonDesktop() { EndServers({&compositor_, &server_}, 5000); }

bool WestonDesktop::run(const QString& program, const QStringList& arguments, QByteArray* output) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  environment.insert("XDG_RUNTIME_DIR", runtime_.path());
  environment.insert("WAYLAND_DISPLAY", "lumavist");
  return RunTool(program, arguments, environment, output);
}

// A failed run gives an empty graph, in which windows finds no view and pointer no image.
QByteArray WestonDesktop::sceneGraph() const {
  QByteArray graph;
  // weston-debug prints the graph once and ends.
  return run("weston-debug", {"scene-graph"}, &graph) ? graph : QByteArray();
}

// Reads the graph line by line, carrying two facts forward: the layer last announced, and whether
// the view last added still awaits its position. A view stays in the result with a null rectangle
// if no position line follows it.
std::vector<WestonDesktop::View> WestonDesktop::windows(int pid) const {
  // "Layer 2 (pos 0xb0000000):", then each of its views:
  // "View 0 (role xdg_toplevel, PID 42, surface ID 16, top-level window 'photos' of lumavist, 0x…):"
  // "position: (0, 0) -> (1024, 768)"
  static const QRegularExpression layerLine(R"(^Layer \d+ \(pos (0x[0-9a-f]+)\):)");
  // The title match is greedy, so a quote inside a title survives: 'Tom's photos' of lumavist
  // gives Tom's photos.
  static const QRegularExpression viewLine(
      R"(^\s*View \d+ \(role xdg_toplevel, PID (\d+), .*top-level window '(.*)' of )");
  static const QRegularExpression positionLine(R"(^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
  std::vector<View> found;
  QString layer;
  bool inView = false;
  for (const QByteArray& line : sceneGraph().split('\n')) {
    const QString text = QString::fromUtf8(line);
    if (const auto match = layerLine.match(text); match.hasMatch()) {
      layer = match.captured(1);
      inView = false;
    } else if (const auto view = viewLine.match(text); view.hasMatch()) {
      inView = pid == 0 || view.captured(1).toInt() == pid;
      if (inView)
        found.push_back({view.captured(2).toStdString(), view.captured(1).toInt(), {}, layer == kFullScreenLayer});
    } else if (const auto position = positionLine.match(text); position.hasMatch() && inView) {
      // The graph's second corner lies just outside the view, while QRect's is its last pixel: (0,
      // 0) to (1024, 768) becomes a bottom right of (1023, 767), still 1024 wide and 768 high.
      found.back().rect = QRect(QPoint(position.captured(1).toInt(), position.captured(2).toInt()),
                                QPoint(position.captured(3).toInt() - 1, position.captured(4).toInt() - 1));
      inView = false;
    } else if (text.contains("View ")) {
      // A view of another role ends the wait, or its position could be given to the window before
      // it.
      inView = false;
    }
  }
  return found;
}

// Takes the first cursor view whose very next line holds a position, and returns a null rectangle
// when there is none. imageOf is written only on success, so the caller's value stays otherwise.
QRect WestonDesktop::pointer(int* imageOf) const {
  static const QRegularExpression cursorLine(R"(role wl_pointer-cursor, PID (\d+))");
  static const QRegularExpression positionLine(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
  const QList<QByteArray> lines = sceneGraph().split('\n');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i)
    if (const auto cursor = cursorLine.match(QString::fromUtf8(lines[i])); cursor.hasMatch())
      if (const auto match = positionLine.match(QString::fromUtf8(lines[i + 1])); match.hasMatch()) {
        if (imageOf) *imageOf = cursor.captured(1).toInt();
        return {QPoint(match.captured(1).toInt(), match.captured(2).toInt()),
                QPoint(match.captured(3).toInt() - 1, match.captured(4).toInt() - 1)};
      }
  return {};
}

QImage WestonDesktop::grab() const {
  QByteArray png;
  // A failed import and output that is no PNG both end as a null image.
  if (!run("import", {"-window", "root", "png:-"}, &png)) return {};
  return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

bool WestonDesktop::xdotool(const QStringList& arguments) const { return run("xdotool", arguments); }

void WestonDesktop::start(QProcess& process, const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& added) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.insert("XDG_RUNTIME_DIR", runtime_.path());
  environment.insert("WAYLAND_DISPLAY", "lumavist");
  environment.insert("QT_QPA_PLATFORM", "wayland");
  // Inserted last, so the caller's variables win over those set here, QT_QPA_PLATFORM included.
  environment.insert(added);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.waitForStarted();
}

uint32_t ColourCovering(const QImage& screen, const QRect& leftOut) {
  if (screen.isNull()) return 0;
  const uint32_t colour = screen.pixel(leftOut.contains(0, 0) ? screen.width() - 1 : 0, screen.height() - 1) & 0xFFFFFF;
  // An empty leftOut contains no point, so the whole image is compared. Black is itself 0, so an
  // all-black image gives the same answer as a mixed one.
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (!leftOut.contains(x, y) && (screen.pixel(x, y) & 0xFFFFFF) != colour) return 0;
  return colour;
}
