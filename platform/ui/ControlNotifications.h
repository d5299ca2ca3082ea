#pragma once

class QWidget;

// Turns the user's actions on a control into the notifications its window receives:
// WM_COMMAND with the control id in wParam and the notification code in the high word of
// lParam. Programmatic changes notify nobody, so a handler never sees its own SetText or Check.
void connectNotifications(QWidget* control, int id);
