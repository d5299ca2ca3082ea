/*
 * Connects the Qt signals of a control to a handler that sends a Command to the window object
 * owning it. The signal chosen depends on the widget's class, and a widget of another class is
 * left unconnected. The owner is looked up when the signal arrives, not when it is connected.
 */
#include "platform/ui/ControlNotifications.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/ui/HostLink.h"
#include "platform/ui/WindowsObject.h"

namespace {

// The window object of the window the control sits on, or null once it has gone.
TWindowsObject* ownerOf(QWidget* control) {
  // Climbs through nested containers to the nearest ancestor that carries a HostLink. The control
  // itself is not examined.
  for (QWidget* widget = control->parentWidget(); widget; widget = widget->parentWidget())
    if (auto* link = dynamic_cast<HostLink*>(widget)) return link->owner;
  return nullptr;
}

void notify(QWidget* control, int id, Notice notice) {
  if (TWindowsObject* owner = ownerOf(control)) owner->Send(Command{id, notice});
}

}  // namespace

void connectNotifications(QWidget* control, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    // The control is also the connection's context, so the connection ends with it and the
    // captured pointer cannot outlive it.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [control, id] { notify(control, id, Notice::Clicked); });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // Qt emits activated for a user's choice even when the same row is chosen again, so
    // SelectionChanged may come without a change.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [control, id] { notify(control, id, Notice::SelectionChanged); });
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    // Lists stay silent unless their "notify" property is true. Unlike the other signals used
    // here, itemSelectionChanged also follows changes by the program, so such code has to block
    // the list's signals.
    if (!list->property("notify").toBool()) return;
    // A single-selection list whose one selected row the user takes away (a control-click)
    // has its selection cancelled.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, control, id] {
      const bool cancelled =
          list->selectionMode() == QAbstractItemView::SingleSelection && list->selectedItems().isEmpty();
      notify(control, id, cancelled ? Notice::SelectionCancelled : Notice::SelectionChanged);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [control, id] { notify(control, id, Notice::DoubleClicked); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [control, id] { notify(control, id, Notice::Edited); });
  }
}
