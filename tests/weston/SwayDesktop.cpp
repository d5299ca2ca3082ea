#include "SwayDesktop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <chrono>

#include "support/OrdinaryUser.h"
#include "support/StartXvfb.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// Nothing but the compositor: no X server of its own, no bar, no idle inhibit of its own for
// full-screen windows (its default is none), so only a client's inhibitor inhibits.
constexpr const char* kConfiguration = "xwayland disable\n";

// The node of that process's top-level window, searched through the tree's workspaces,
// containers and floating windows.
std::optional<QJsonObject> nodeOf(const QJsonObject& node, qint64 pid) {
  if (node.contains("pid") && node.value("pid").toInteger() == pid) return node;
  for (const char* children : {"nodes", "floating_nodes"})
    for (const QJsonValue& child : node.value(children).toArray())
      if (std::optional<QJsonObject> found = nodeOf(child.toObject(), pid)) return found;
  return std::nullopt;
}

}  // namespace

SwayDesktop::SwayDesktop(int width, int height) {
  for (const char* program : {"Xvfb", "sway", "swaymsg", "xdotool", "runuser"})
    if (QStandardPaths::findExecutable(program).isEmpty()) {
      missing_ = std::string(program) + " is not installed";
      return;
    }
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so")) {
    missing_ = "Qt's wayland platform plugin is not installed";
    return;
  }
  const std::optional<passwd> user = OrdinaryUser();
  if (::geteuid() == 0 && !user) {
    missing_ = "no ordinary user to run sway as";
    return;
  }
  display_ = StartXvfb(server_, {"-screen", "0", QString("%1x%2x24").arg(width).arg(height), "-nolisten", "tcp"});
  if (display_.isEmpty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  const QString configuration = runtime_.filePath("sway.conf");
  QFile file(configuration);
  if (!file.open(QIODevice::WriteOnly) || file.write(kConfiguration) < 0) {
    failure_ = "cannot write sway.conf";
    return;
  }
  file.close();
  if (user)
    for (const QString& path : {runtime_.path(), configuration})
      if (::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0) {
        failure_ = "cannot give " + path.toStdString() + " to " + user->pw_name;
        return;
      }
  // A software renderer and the X server's windows as its outputs; its IPC socket in the runtime
  // directory.
  QStringList command{"env",
                      "DISPLAY=" + display_,
                      "XDG_RUNTIME_DIR=" + runtime_.path(),
                      "HOME=" + runtime_.path(),
                      "WLR_BACKENDS=x11",
                      "WLR_RENDERER=pixman",
                      "WLR_X11_OUTPUTS=1",
                      "sway",
                      "--config",
                      configuration};
  if (user) command = QStringList{"-u", user->pw_name, "--"} + command;
  compositor_.setProcessChannelMode(QProcess::MergedChannels);
  compositor_.setStandardOutputFile(runtime_.filePath("sway.log"));
  compositor_.start(user ? "runuser" : command.takeFirst(), command);
  if (!compositor_.waitForStarted()) {
    failure_ = "sway did not start";
    return;
  }
  // Ready once it answers on its socket with an active output.
  QByteArray outputs;
  if (!waitUntil(
          [&] {
            return compositor_.state() != QProcess::Running ||
                   (!swaySocket().isEmpty() && run("swaymsg", {"-t", "get_outputs", "--raw"}, &outputs) &&
                    outputs.contains("\"active\": true"));
          },
          30s) ||
      compositor_.state() != QProcess::Running) {
    failure_ = "sway did not come up within 30 seconds (see " + runtime_.filePath("sway.log").toStdString() + ")";
    runtime_.setAutoRemove(false);
    return;
  }
  for (const QString& name : QDir(runtime_.path()).entryList({"wayland-*"}, QDir::System))
    if (!name.endsWith(".lock")) waylandDisplay_ = name;
  if (waylandDisplay_.isEmpty()) failure_ = "sway made no Wayland socket";
}

SwayDesktop::~SwayDesktop() {
  for (QProcess* process : {&compositor_, &server_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(5000)) {
      process->kill();
      process->waitForFinished();
    }
  }
}

QString SwayDesktop::swaySocket() const {
  const QStringList sockets = QDir(runtime_.path()).entryList({"sway-ipc.*.sock"}, QDir::System);
  return sockets.isEmpty() ? QString() : runtime_.filePath(sockets.front());
}

bool SwayDesktop::run(const QString& program, const QStringList& arguments, QByteArray* output) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  environment.insert("SWAYSOCK", swaySocket());
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // A tool that hangs must not hang the test.
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::optional<QJsonObject> SwayDesktop::windowOf(qint64 pid) const {
  QByteArray tree;
  if (!run("swaymsg", {"-t", "get_tree", "--raw"}, &tree)) return std::nullopt;
  return nodeOf(QJsonDocument::fromJson(tree).object(), pid);
}

bool SwayDesktop::xdotool(const QStringList& arguments) const { return run("xdotool", arguments); }

void SwayDesktop::start(QProcess& process, const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& added) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  // The socket by its full path: the client's runtime directory is its own, as a user's is.
  environment.insert("WAYLAND_DISPLAY", runtime_.filePath(waylandDisplay_));
  environment.insert("QT_QPA_PLATFORM", "wayland");
  environment.insert(added);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.waitForStarted();
}
