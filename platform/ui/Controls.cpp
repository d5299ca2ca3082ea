/*
 * Carries out the calls on control objects by forwarding them to Qt widgets. A control registers
 * with its parent, and attach later binds it to a widget that it makes itself or finds by id among
 * the host's children. Each operation then casts widget_ to the widget classes it supports; a null
 * or unsuitable widget matches none, which gives the empty answers. Changes to lists, combo boxes
 * and check states block the widget's signals, so that they do not come back as user commands.
 */
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWidget>

#include "platform/system/NaturalOrder.h"
#include "platform/ui/ControlNotifications.h"
#include "platform/ui/WindowsObject.h"

namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

QStringList rowsOf(QWidget* widget) {
  QStringList rows;
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
  if (auto* list = qobject_cast<QListWidget*>(widget))
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Holds the one reporter shared by the setter and ReportUnboundControl, created empty on first
// use.
UnboundControlReporter& unboundControlReporter() {
  static UnboundControlReporter reporter;
  return reporter;
}

int rowCount(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->count();
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list->count();
  return 0;
}

std::string rowText(QWidget* widget, int index) {
  if (index < 0 || index >= rowCount(widget)) return {};
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->itemText(index).toStdString();
  // The range check has passed, so the widget has rows, and as it is not a combo box this cast
  // cannot give null.
  return qobject_cast<QListWidget*>(widget)->item(index)->text().toStdString();
}

// Where a sorted list puts a new row: after every row that does not sort after it, in natural
// order. Rows that come in order land at the end after one comparison.
int sortedPosition(QWidget* widget, const std::string& text) {
  // The rows must already be in natural order. For "c" among "a", "c", "c", "e" the search looks
  // at row 2 and sets low to 3, then at row 3 and sets high to 3: the new row follows its equals.
  int low = 0, high = rowCount(widget);
  if (high > 0 && !NaturallyBefore(text, rowText(widget, high - 1))) return high;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (NaturallyBefore(text, rowText(widget, middle)))
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

}  // namespace

void SetUnboundControlReporter(UnboundControlReporter reporter) { unboundControlReporter() = std::move(reporter); }

void ReportUnboundControl(const std::string& window, int id) {
  // Calling an empty std::function would throw, so without a reporter the report is dropped.
  if (unboundControlReporter()) unboundControlReporter()(window, id);
}

TControl::TControl(TWindowsObject* parent, ControlId id) : Parent(parent), Id(id.value()) {
  if (Parent) Parent->addControl(this);
}

TControl::~TControl() {
  if (Parent) Parent->removeControl(this);
  // A control that made its own widget takes it away; template controls go with their dialog.
  if (widget_ && widget_->property("madeByObject").toBool()) widget_->deleteLater();
}

void TControl::attach() {
  // Calling this again is harmless once bound, and before the host window exists it leaves the
  // control unbound for a later call.
  if (widget_ || !Parent || !Parent->host()) return;
  if (QWidget* made = make(Parent->host())) {
    made->setProperty("madeByObject", true);
    widget_ = made;
  } else {
    for (QWidget* child : Parent->host()->findChildren<QWidget*>())
      if (child->property("controlId").isValid() && child->property("controlId").toInt() == Id) {
        widget_ = child;
        break;
      }
  }
  if (widget_) bound();
}

void TControl::SetText(const std::string& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_))
    edit->setText(toQt(text));
  else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
    button->setText(toQt(text));
  else if (auto* label = qobject_cast<QLabel*>(widget_))
    label->setText(toQt(text));
  else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const QSignalBlocker quiet(combo);
    if (combo->isEditable())
      combo->setEditText(toQt(text));
    else
      combo->setCurrentIndex(combo->findText(toQt(text)));
  }
}

std::string TControl::GetText() const {
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(widget_))
    text = edit->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
    text = button->text();
  else if (auto* label = qobject_cast<QLabel*>(widget_))
    text = label->text();
  else if (auto* combo = qobject_cast<QComboBox*>(widget_))
    text = combo->currentText();
  return text.toStdString();
}

std::string TControl::GetText(int maxChars) const {
  const std::string text = GetText();
  // The test comes before the cast because a negative count would turn into a huge one and return
  // the whole text.
  return maxChars <= 0 ? std::string() : text.substr(0, static_cast<std::size_t>(maxChars));
}

void TControl::EnableWindow(bool enable) {
  if (widget_) widget_->setEnabled(enable);
}

void TControl::ShowWindow(int command) {
  // Only command 0 hides; every other value shows the widget.
  if (widget_) widget_->setVisible(command != 0);
}

TButton::TButton(TWindowsObject* parent, ControlId id, std::string text, int x, int y, int width, int height,
                 bool isDefault)
    : TControl(parent, id),
      made_(true),
      text_(std::move(text)),
      x_(x),
      y_(y),
      width_(width),
      height_(height),
      isDefault_(isDefault) {
  // Called here and not in TControl's constructor, where the virtual make would still be
  // TControl's. If the parent has no window yet, the stored text and geometry wait for a later
  // attach.
  attach();
}

QWidget* TButton::make(QWidget* parentHost) {
  // A button made without a position returns null, which sends attach to look for its id in the
  // template.
  if (!made_) return nullptr;
  auto* button = new QPushButton(toQt(text_), parentHost);
  button->setGeometry(x_, y_, width_, height_);
  button->setDefault(isDefault_);
  button->setAutoDefault(false);
  // Clicking the button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  connectNotifications(button, Id);
  // A child added to a window that is already visible stays hidden until it is shown.
  button->show();
  return button;
}

void TCheckBox::SetCheck(int state) {
  auto* button = qobject_cast<QAbstractButton*>(widget_);
  if (!button) return;
  const QSignalBlocker quiet(button);
  // An exclusive group would refuse to leave all its buttons off.
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive) group->setExclusive(false);
  // Every state other than BF_CHECKED clears the button.
  button->setChecked(state == BF_CHECKED);
  if (exclusive) group->setExclusive(true);
}

int TCheckBox::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(widget_);
  return button && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TEdit::bound() {
  // The limit leaves out the terminating zero: a TextLength of 20 allows 19 characters, and 0
  // allows none rather than a negative number.
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->setMaxLength(std::max(TextLength - 1, 0));
}

int TListControl::AddString(const std::string& text) {
  // Only a widget whose "sorted" property is true gets a searched position; otherwise the row
  // count makes the new row the last.
  const int at = widget_ && widget_->property("sorted").toBool() ? sortedPosition(widget_, text) : GetCount();
  return InsertString(text, at);
}

int TListControl::InsertString(const std::string& text, int index) {
  const int count = GetCount();
  if (index == -1) index = count;
  // An index equal to the count is valid and appends. With 3 rows, 3 is accepted and 4 gives -1.
  if (index < 0 || index > count) return -1;
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const QSignalBlocker quiet(combo);
    combo->insertItem(index, toQt(text));
    return index;
  }
  if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const QSignalBlocker quiet(list);
    list->insertItem(index, toQt(text));
    return index;
  }
  return -1;
}

int TListControl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return -1;
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const QSignalBlocker quiet(combo);
    combo->removeItem(index);
  }
  if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const QSignalBlocker quiet(list);
    // takeItem hands the item over to the caller, so it has to be deleted here. The blocker
    // matters because removing a selected row changes the selection.
    delete list->takeItem(index);
  }
  // Deleting the last remaining row gives 0, which is a success; only -1 means failure.
  return GetCount();
}

void TListControl::ClearList() {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const QSignalBlocker quiet(combo);
    combo->clear();
  }
  if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const QSignalBlocker quiet(list);
    list->clear();
  }
}

int TListControl::GetCount() const { return rowCount(widget_); }

std::string TListControl::GetString(int index) const { return rowText(widget_, index); }

int TListControl::GetSelIndex() const {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The selection is asked, not the current row, because a list can keep a current row after its
    // selection is cleared, as SetSelIndex(-1) does.
    if (list->selectionMode() == QAbstractItemView::SingleSelection)
      return selected.isEmpty() ? -1 : list->row(selected.front());
    // In the other selection modes this is the row with the focus, selected or not; GetSelIndexes
    // tells what is selected.
    return list->currentRow();
  }
  return -1;
}

bool TListControl::SetSelIndex(int index) {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    // A row the list lacks leaves nothing selected, as Windows' combo boxes do.
    const bool exists = index >= 0 && index < combo->count();
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(exists ? index : -1);
    return exists || index == -1;
  }
  // A bad index leaves a list box's selection as it was. With 3 rows, index 5 returns false for
  // both kinds, but only the combo box is deselected.
  if (index < -1 || index >= GetCount()) return false;
  if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const QSignalBlocker quiet(list);
    if (index == -1)
      list->clearSelection();
    else
      list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  return false;
}

// Without a selection the index is -1, which GetString answers with an empty string.
std::string TListControl::GetSelString() const { return GetString(GetSelIndex()); }

int TListControl::SetSelString(const std::string& prefix, int startIndex) {
  const QStringList rows = rowsOf(widget_);
  const QString wanted = toQt(prefix);
  // The search does not wrap round. With rows "Red", "Green", "grey" and prefix "gr", starting at
  // -1 finds row 1, starting at 1 finds row 2, and starting at 2 gives -1 and keeps the selection.
  for (int i = startIndex + 1; i < rows.size(); ++i)
    if (rows[i].startsWith(wanted, Qt::CaseInsensitive)) {
      SetSelIndex(i);
      return i;
    }
  return -1;
}

// Gives the indexes in ascending order, whatever order the rows were selected in.
std::vector<int> TListBox::GetSelIndexes() const {
  std::vector<int> indexes;
  if (auto* list = qobject_cast<QListWidget*>(widget_))
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->isSelected()) indexes.push_back(i);
  return indexes;
}

// In a multiple-selection list this changes one row and leaves the others alone, unlike
// SetSelIndex. A bad index is ignored.
void TListBox::SetSel(int index, bool select) {
  auto* list = qobject_cast<QListWidget*>(widget_);
  if (!list || index < 0 || index >= list->count()) return;
  const QSignalBlocker quiet(list);
  list->item(index)->setSelected(select);
}
