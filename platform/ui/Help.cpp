/*
 * Opens, reuses and closes one help viewer for the whole program. WinHelp first offers the call to
 * the recorder, then finds the file, reads it whole, parses it into topics and hands them to the
 * viewer. The recorder and the viewer are kept in function-local statics, so a later call reaches
 * the window that an earlier one made. A file that cannot be found, opened or split into topics
 * ends in a message box and false.
 */
#include "platform/ui/Help.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/system/Directories.h"
#include "platform/system/MessageBox.h"
#include "platform/system/ModuleFile.h"
#include "platform/ui/HelpViewerWidget.h"
#include "platform/ui/WindowsObject.h"

namespace {

std::function<bool(const HelpCall&)>& recorder() {
  static std::function<bool(const HelpCall&)> instance;
  return instance;
}

// The pointer turns null by itself when the viewer is deleted, whether by its own closing or along
// with its owner.
QPointer<HelpViewerWidget>& viewer() {
  static QPointer<HelpViewerWidget> instance;
  return instance;
}

std::vector<std::filesystem::path> helpFolders() {
  std::vector<std::filesystem::path> folders;
  if (const std::filesystem::path program = GetModuleFileName(); !program.empty()) {
    folders.push_back(program.parent_path());
    // A program in /opt/x/bin also gets /opt/x/share/lumavist; the path is normalised as text, so
    // that the duplicate check below can match it.
    folders.push_back((program.parent_path() / ".." / "share" / "lumavist").lexically_normal());
  }
  for (const std::filesystem::path& folder : SystemDirectories())
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  folders.push_back(DataDirectory());
  return folders;
}

bool helpFileError(const std::string& text) {
  MessageBox(text, "Lumavist Help", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

std::string missingFileText(const std::string& name) {
  std::string text = "Cannot find the help file " + name + ".";
  if (std::filesystem::path(name).has_parent_path()) return text;
  text += "\nIt belongs in one of these folders:";
  for (const std::filesystem::path& folder : helpFolders()) text += "\n" + folder.string();
  return text;
}

// The viewer, made on first use, as a window of its own that belongs to the asking window.
HelpViewerWidget& viewerFor(TWindowsObject* window) {
  QWidget* owner = window && window->host() ? window->host()->window() : nullptr;
  if (!viewer()) {
    viewer() = new HelpViewerWidget;
    viewer()->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Qt::Window keeps the viewer a separate window despite its parent. Changing the parent hides a
  // widget, so the caller has to show it again.
  if (viewer()->parentWidget() != owner) viewer()->setParent(owner, Qt::Window);
  return *viewer();
}

}  // namespace

std::filesystem::path FindHelpFile(const std::string& name) {
  std::error_code error;
  const std::filesystem::path given(name);
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  if (given.has_parent_path()) return std::filesystem::is_regular_file(given, error) ? given : std::filesystem::path();
  for (const std::filesystem::path& folder : helpFolders())
    if (std::filesystem::is_regular_file(folder / given, error)) return folder / given;
  return {};
}

void SetHelpRecorder(std::function<bool(const HelpCall&)> newRecorder) { recorder() = std::move(newRecorder); }

bool WinHelp(TWindowsObject* window, const std::string& file, unsigned command, uint32_t data) {
  if (recorder()) return recorder()({file, command, data});
  if (command == HELP_QUIT) {
    if (viewer()) viewer()->close();
    return true;
  }
  if ((command != HELP_CONTEXT && command != HELP_INDEX) || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return false;
  const std::filesystem::path path = FindHelpFile(file);
  if (path.empty()) return helpFileError(missingFileText(file));
  std::ifstream source(path, std::ios::binary);
  std::ostringstream text;
  text << source.rdbuf();
  HelpDocument document = ParseHelpDocument(text.str());
  if (!source || document.topics.empty()) return helpFileError("The help file " + path.string() + " cannot be read.");

  HelpViewerWidget& shown = viewerFor(window);
  // Context 16 looks for the topic "16"; HELP_INDEX passes an empty id, which no parsed topic has,
  // so the contents open.
  shown.showTopic(std::move(document), command == HELP_CONTEXT ? std::to_string(data) : std::string());
  shown.show();
  shown.raise();
  shown.activateWindow();
  return true;
}
