#include "platform/system/MessageBoxWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <vector>

#include "platform/system/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"

namespace {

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

}  // namespace

int ShowMessageBoxWindow(const std::string& text, const std::string& caption, unsigned flags) {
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
