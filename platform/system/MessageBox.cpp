#include "platform/system/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"

namespace {

MessageBoxAnswerer& answerer() {
  static MessageBoxAnswerer instance;
  return instance;
}

QMessageBox::Icon iconFor(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The program's window kept above the others (the screen saver's), when one shows.
QWindow* programWindowKeptOnTop() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && (widget->windowFlags() & Qt::WindowStaysOnTopHint) && widget->windowHandle())
      return widget->windowHandle();
  return nullptr;
}

// The text on one line: each run of blanks that holds a line break becomes one space.
std::string onOneLine(const std::string& text) {
  std::string line;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find_first_not_of(" \t\r\n", at), text.size());
    if (end == at) {
      line += text[at++];
      continue;
    }
    const std::string_view blanks(text.data() + at, end - at);
    line += blanks.find_first_of("\r\n") == std::string_view::npos ? std::string(blanks) : " ";
    at = end;
  }
  return line;
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer newAnswerer) { answerer() = std::move(newAnswerer); }

void AnswerMessageBoxesOnStandardError() {
  SetMessageBoxAnswerer([](const MessageBoxRecord& box) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), onOneLine(box.text).c_str());
    switch (box.flags & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL: return IDYES;
      default: return IDOK;
    }
  });
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (answerer()) return answerer()({text, caption, flags});
  if (!qApp) return IDOK;

  QMessageBox box(iconFor(flags), QString::fromStdString(caption), QString::fromStdString(text));
  // Above every window, as Windows puts its system-modal boxes.
  if (flags & MB_SYSTEMMODAL) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
  }
  // A window manager keeps a box above a window kept on top (the screen saver, which it may
  // also raise to its full-screen layer) only when the box belongs to that window.
  if (QWindow* keptOnTop = programWindowKeptOnTop()) {
    box.winId();
    box.windowHandle()->setTransientParent(keptOnTop);
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  ModalLoopScope modal;
  const ShownCursor pointer;
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const Choice& c : choices)
    if (c.button == pressed) return c.result;
  return (flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}
