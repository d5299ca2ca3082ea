/*
 * Makes a window from a dialog template and runs it, modeless through Create or modal through
 * Execute. Both rely on makeWidget, which builds the DialogWidget, creates the controls and then
 * calls SetupWindow. Ok, Cancel and the plain CloseWindow end in CloseWindow(int), where modal_
 * decides between leaving the exec loop and shutting the window down.
 */
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "platform/system/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogWidget.h"
#include "platform/ui/Icons.h"
#include "platform/ui/MessageQueue.h"

TDialog::TDialog(TWindowsObject* parent, const DialogTemplate* dialogTemplate)
    : TWindowsObject(parent, dialogTemplate ? dialogTemplate->caption : ""), template_(dialogTemplate) {}

void TDialog::GetWindowClass(WNDCLASS& windowClass) {
  windowClass.style = 0;
  windowClass.icon.clear();
  windowClass.cursor = ClassCursor::Arrow;
}

bool TDialog::makeWidget() {
  // A second call keeps the existing window and does not run SetupWindow again.
  if (IsWindow()) return true;
  if (!template_ || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  WNDCLASS windowClass;
  GetWindowClass(windowClass);
  widget_ = new DialogWidget(Parent ? Parent->host() : nullptr, *template_);
  widget_->setObjectName(QString::fromStdString(GetClassName()));
  setHost(widget_);
  if (!windowClass.icon.empty()) widget_->setWindowIcon(LoadIconResource(windowClass.icon));
  createControls();
  // A Control3d entry has an id in the template but makes no widget, so an object without one is
  // reported only if the template lacks its id.
  for (const TControl* control : controls())
    if (!control->widget() && !HoldsControl(control->Id)) ReportUnboundControl(Title, control->Id);
  SetupWindow();
  return IsWindow();
}

bool TDialog::HoldsControl(ControlId id) const {
  return template_ && std::any_of(template_->controls.begin(), template_->controls.end(),
                                  [id](const ControlTemplate& control) { return control.id == id; });
}

bool TDialog::Create() {
  modal_ = false;
  if (!makeWidget()) return false;
  widget_->show();
  return true;
}

int TDialog::Execute() {
  modal_ = true;
  result_ = -1;
  if (!makeWidget()) return -1;
  // A dialog with an owner blocks its owner only, so the program's other top-level windows
  // (slide windows, the previews an editor opens) stay usable while it runs.
  widget_->setWindowModality(Parent && Parent->host() ? Qt::WindowModal : Qt::ApplicationModal);
  {
    ModalLoopScope modal;
    result_ = widget_->exec();
  }
  Destroy();
  widget_ = nullptr;
  modal_ = false;
  return result_;
}

void TDialog::Ok() {
  if (CanClose()) CloseWindow(IDOK);
}

void TDialog::Cancel() { CloseWindow(IDCANCEL); }

void TDialog::CloseWindow(int result) {
  // done makes exec return this result to Execute, which then destroys the window.
  if (modal_) {
    result_ = result;
    if (widget_ && IsWindow()) widget_->done(result);
    return;
  }
  ShutDownWindow();
}

void TDialog::CloseWindow() {
  // Asks CanClose first, which Cancel does not, though both give IDCANCEL.
  if (CanClose()) CloseWindow(IDCANCEL);
}

void TDialog::ShutDownWindow() {
  // A modal window must not go while exec still runs on it, so this only ends the loop.
  if (modal_) {
    CloseWindow(IDCANCEL);
    return;
  }
  TWindowsObject::ShutDownWindow();
}

void TDialog::onCommand(const Command& command) {
  switch (command.control.value()) {
    case IDOK: Ok(); break;
    case IDCANCEL: Cancel(); break;
    case IDHELP: Help(); break;
    default: onControl(command.control, command.notice); break;
  }
}
