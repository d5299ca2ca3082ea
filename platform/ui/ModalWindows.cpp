/*
 * Ends a window's open modal descendants, walking Qt's list backwards so that a nested dialog goes
 * before the one that owns it.
 */
#include "platform/ui/ModalWindows.h"

#include <QDialog>
#include <QList>
#include <QWidget>

void DismissAsByEscape(QWidget& modal) {
  if (auto* dialog = qobject_cast<QDialog*>(&modal))
    dialog->reject();
  else
    modal.close();
}

void DismissModalWindowsOf(QWidget& window) {
  // Qt lists a window's descendants parents first.
  const QList<QWidget*> descendants = window.findChildren<QWidget*>();
  // The descendants include plain controls and hidden dialogs, which these three tests pass over.
  for (auto found = descendants.rbegin(); found != descendants.rend(); ++found)
    if ((*found)->isWindow() && (*found)->isModal() && (*found)->isVisible()) DismissAsByEscape(**found);
}
