#include "platform/ui/Help.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>

#include <filesystem>

#include "platform/system/Directories.h"
#include "platform/ui/WindowsObject.h"

namespace {

std::function<bool(const HelpCall&)>& recorder() {
  static std::function<bool(const HelpCall&)> instance;
  return instance;
}

QPointer<QTextBrowser>& viewer() {
  static QPointer<QTextBrowser> instance;
  return instance;
}

std::filesystem::path helpPath(const std::string& file) {
  const std::filesystem::path path(file);
  return path.has_parent_path() ? path : DataDirectory() / path;
}

}  // namespace

void SetHelpRecorder(std::function<bool(const HelpCall&)> newRecorder) { recorder() = std::move(newRecorder); }

bool WinHelp(TWindowsObject*, const std::string& file, unsigned command, uint32_t data) {
  if (recorder()) return recorder()({file, command, data});
  if (command == HELP_QUIT) {
    if (viewer()) viewer()->deleteLater();
    return true;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  QFile source(QString::fromStdString(helpPath(file).string()));
  if (!source.open(QIODevice::ReadOnly)) return false;
  if (!viewer()) {
    viewer() = new QTextBrowser;
    viewer()->setAttribute(Qt::WA_DeleteOnClose);
    viewer()->setWindowTitle("Lumavist Help");
    viewer()->resize(560, 480);
  }
  viewer()->setHtml(QString::fromUtf8(source.readAll()));
  if (command == HELP_CONTEXT) viewer()->scrollToAnchor(QString::number(data));
  viewer()->show();
  viewer()->raise();
  return true;
}
