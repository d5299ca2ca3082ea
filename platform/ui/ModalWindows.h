#pragma once

class QWidget;

// Ends a modal window that waits for an answer as Escape would: a dialog is rejected (the
// program's own dialogs run their Cancel), any other window is closed.
void DismissAsByEscape(QWidget& modal);

// Dismisses, as Escape would, each modal window that waits above `window` and belongs to it (its
// dialogs and theirs), the innermost first.
void DismissModalWindowsOf(QWidget& window);
