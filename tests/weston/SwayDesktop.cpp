#include "SwayDesktop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "support/ChildProcesses.h"
#include "support/OrdinaryUser.h"
#include "support/StartXvfb.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// Nothing but the compositor: no X server of its own, no bar, no idle inhibit of its own for
// full-screen windows (its default is none), so only a client's inhibitor inhibits.
constexpr const char* kConfiguration = "xwayland disable\n";

// The nodes of that process's top-level windows, searched through the tree's outputs, workspaces,
// containers and floating windows, each with the output it stands on.
void collectWindows(const QJsonObject& node, qint64 pid, const QString& output, std::vector<QJsonObject>& found) {
  if (node.contains("pid") && node.value("pid").toInteger() == pid) {
    QJsonObject window = node;
    window.insert("output", output);
    found.push_back(window);
    return;
  }
  const QString within = node.value("type").toString() == "output" ? node.value("name").toString() : output;
  for (const char* children : {"nodes", "floating_nodes"})
    for (const QJsonValue& child : node.value(children).toArray()) collectWindows(child.toObject(), pid, within, found);
}

}  // namespace

SwayDesktop::SwayDesktop(int width, int height, int outputs) {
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
  // Sway shares its keymaps through files in /dev/shm, and drops every client when it cannot
  // make one there (as in a chroot whose /dev/shm is the bare directory under the host's).
  if (struct stat shm{}; user && (::stat("/dev/shm", &shm) != 0 || !(shm.st_mode & S_IWOTH))) {
    missing_ = std::string("/dev/shm is not writable by ") + user->pw_name + ", so sway cannot share its keymaps";
    return;
  }
  display_ =
      StartXvfb(server_, {"-screen", "0", QString("%1x%2x24").arg(width * outputs).arg(height), "-nolisten", "tcp"});
  if (display_.isEmpty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  // Its outputs side by side, each of that size.
  QByteArray text = kConfiguration;
  for (int output = 0; output < outputs; ++output)
    text += QString("output X11-%1 mode %2x%3 position %4 0\n")
                .arg(output + 1)
                .arg(width)
                .arg(height)
                .arg(width * output)
                .toUtf8();
  const QString configuration = runtime_.filePath("sway.conf");
  QFile file(configuration);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) {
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
                      QString("WLR_X11_OUTPUTS=%1").arg(outputs),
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
  // Ready once it answers on its socket with every output active.
  const auto allActive = [&] {
    QByteArray answer;
    if (swaySocket().isEmpty() || !run("swaymsg", {"-t", "get_outputs", "--raw"}, &answer)) return false;
    int active = 0;
    for (const QJsonValue& output : QJsonDocument::fromJson(answer).array()) active += output["active"].toBool();
    return active == outputs;
  };
  if (!waitUntil([&] { return compositor_.state() != QProcess::Running || allActive(); }, 30s) ||
      compositor_.state() != QProcess::Running) {
    failure_ = "sway did not come up within 30 seconds (see " + runtime_.filePath("sway.log").toStdString() + ")";
    runtime_.setAutoRemove(false);
    return;
  }
  for (const QString& name : QDir(runtime_.path()).entryList({"wayland-*"}, QDir::System))
    if (!name.endsWith(".lock")) waylandDisplay_ = name;
  if (waylandDisplay_.isEmpty()) failure_ = "sway made no Wayland socket";
}

SwayDesktop::~SwayDesktop() { EndServers({&compositor_, &server_}, 5000); }

QString SwayDesktop::swaySocket() const {
  const QStringList sockets = QDir(runtime_.path()).entryList({"sway-ipc.*.sock"}, QDir::System);
  return sockets.isEmpty() ? QString() : runtime_.filePath(sockets.front());
}

bool SwayDesktop::run(const QString& program, const QStringList& arguments, QByteArray* output) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  environment.insert("SWAYSOCK", swaySocket());
  return RunTool(program, arguments, environment, output);
}

std::vector<QJsonObject> SwayDesktop::windowsOf(qint64 pid) const {
  QByteArray tree;
  std::vector<QJsonObject> found;
  if (run("swaymsg", {"-t", "get_tree", "--raw"}, &tree))
    collectWindows(QJsonDocument::fromJson(tree).object(), pid, {}, found);
  return found;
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
