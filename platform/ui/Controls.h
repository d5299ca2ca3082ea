#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Events.h"

class QWidget;
class TWindowsObject;

// Control objects. A control made with (parent, id) is bound to the control of that id in
// the parent dialog's template when the dialog's window is made; a TButton made with a
// position and size makes its own button on the parent window. The parent owns its control
// objects and deletes them with itself. Before the window exists, the calls do nothing and the
// queries answer empty, 0 or -1.
//
// A control object whose id is not in its dialog's template is a fault of the program: it stays
// unbound, answering as above, and the reporter set with SetUnboundControlReporter hears of it
// when the dialog's window is made. The tests install one that fails the running test.
class TControl {
 public:
  TControl(TWindowsObject* parent, ControlId id);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TWindowsObject* const Parent;
  const int Id;

  void SetText(const std::string& text);
  std::string GetText() const;
  // At most maxChars characters, as a buffer of maxChars + 1 bytes would take them.
  std::string GetText(int maxChars) const;
  void EnableWindow(bool enable);
  void ShowWindow(int command);

  // The framework's side.
  void attach();
  void detach() { widget_ = nullptr; }
  QWidget* widget() const { return widget_; }

 protected:
  // A control that makes its own widget (TButton at a position) returns it here.
  virtual QWidget* make(QWidget*) { return nullptr; }
  // Called once the widget is known, to apply what the object holds (a text limit).
  virtual void bound() {}

  QWidget* widget_ = nullptr;
};

// The window's title and the id that found no control; an empty function removes the reporter.
using UnboundControlReporter = std::function<void(const std::string& window, int id)>;
void SetUnboundControlReporter(UnboundControlReporter reporter);
void ReportUnboundControl(const std::string& window, int id);

constexpr int BF_UNCHECKED = 0;
constexpr int BF_CHECKED = 1;

class TButton : public TControl {
 public:
  TButton(TWindowsObject* parent, ControlId id) : TControl(parent, id) {}
  // A push button made on the parent window, in pixels of its client area.
  TButton(TWindowsObject* parent, ControlId id, std::string text, int x, int y, int width, int height, bool isDefault);

 protected:
  QWidget* make(QWidget* parentHost) override;

 private:
  bool made_ = false;
  std::string text_;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  bool isDefault_ = false;
};

// Check boxes and radio buttons.
class TCheckBox : public TControl {
 public:
  TCheckBox(TWindowsObject* parent, ControlId id) : TControl(parent, id) {}

  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }
  void SetCheck(int state);
  int GetCheck() const;
};

using TRadioButton = TCheckBox;

class TEdit : public TControl {
 public:
  // textLength is the size of a text buffer with its terminating zero: the user may type
  // textLength - 1 characters.
  TEdit(TWindowsObject* parent, ControlId id, int textLength) : TControl(parent, id), TextLength(textLength) {}
  const int TextLength;

 protected:
  void bound() override;
};

// What list boxes and combo boxes share: rows of text, a selection.
class TListControl : public TControl {
 public:
  using TControl::TControl;

  // The index of the new row (sorted lists insert in order), or -1.
  int AddString(const std::string& text);
  int InsertString(const std::string& text, int index);
  // Rows left after the deletion, or -1 for a bad index.
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  std::string GetString(int index) const;
  // -1 when nothing is selected.
  int GetSelIndex() const;
  // -1 deselects; false for a bad index, which in a combo box deselects too.
  bool SetSelIndex(int index);
  std::string GetSelString() const;
  // Selects the first row after startIndex (-1: from the top) that begins with prefix, ignoring
  // case; its index, or -1.
  int SetSelString(const std::string& prefix, int startIndex = -1);
};

class TComboBox : public TListControl {
 public:
  TComboBox(TWindowsObject* parent, ControlId id, int textLength) : TListControl(parent, id), TextLength(textLength) {}
  const int TextLength;
};

class TListBox : public TListControl {
 public:
  using TListControl::TListControl;

  // Multiple-selection lists.
  std::vector<int> GetSelIndexes() const;
  void SetSel(int index, bool select);
};
