#pragma once

class QWidget;

// Turns the user's actions on a control into the commands its window receives: the control's id
// and what was done with it. Programmatic changes notify nobody, so a handler never sees its own SetText or Check.
void connectNotifications(QWidget* control, int id);
