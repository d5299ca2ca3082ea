#include "platform/system/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "platform/ui/MessageQueue.h"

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

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer newAnswerer) { answerer() = std::move(newAnswerer); }

void AnswerMessageBoxesOnStandardError() {
  SetMessageBoxAnswerer([](const MessageBoxRecord& box) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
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
  if (flags & MB_SYSTEMMODAL) box.setWindowModality(Qt::ApplicationModal);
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
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const Choice& c : choices)
    if (c.button == pressed) return c.result;
  return (flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}
