#pragma once

#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

class DialogWidget;

// A dialog built from a template in resources/, with control objects bound by id.
// Modeless through MakeWindow (a main window is one), modal through ExecDialog.
// IDOK runs Ok, IDCANCEL (also Escape and the window manager's close) runs Cancel, IDHELP Help;
// the commands of the dialog's own controls go to onControl (TDialogOf names them).
class TDialog : public TWindowsObject {
 public:
  // A dialog class finds its template by resource name (resources/DialogTemplates.h); with none,
  // the dialog's window cannot be made.
  TDialog(TWindowsObject* parent, const DialogTemplate* dialogTemplate);

  bool Create() override;
  // Runs the dialog modally; its result (IDOK, IDCANCEL, or what CloseWindow gave), -1 when
  // the template is missing or the window cannot be made.
  int Execute();

  virtual std::string GetClassName() { return "TDialog"; }
  // The framework's settings: no icon. A dialog class sets its icon here.
  virtual void GetWindowClass(WNDCLASS& windowClass);

  virtual void Ok();
  void Cancel();
  virtual void Help() {}
  // Ends the dialog with that result: a modal one leaves its loop, a modeless one shuts down.
  void CloseWindow(int result);
  void CloseWindow() override;
  void ShutDownWindow() override;
  void onCommand(const Command& command) override;

  const DialogTemplate* Template() const { return template_; }
  // Whether the template has a control of that id.
  bool HoldsControl(ControlId id) const;

 protected:
  virtual void onControl(ControlId, Notice) {}

 private:
  bool makeWidget();

  const DialogTemplate* template_;
  bool modal_ = false;
  int result_ = 0;
  DialogWidget* widget_ = nullptr;
};

// A dialog whose own controls are the enumeration Control (resources/DialogN.h): their commands
// reach onCommand(Control, Notice).
template <typename Control, typename Base = TDialog>
class TDialogOf : public Base {
 public:
  using Base::Base;
  using Base::onCommand;

 protected:
  virtual void onCommand(Control, Notice) {}

 private:
  void onControl(ControlId id, Notice notice) final { onCommand(id.as<Control>(), notice); }
};
