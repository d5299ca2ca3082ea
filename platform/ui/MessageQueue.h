#pragma once

// The message ranges and flags of the queue peeks that long work makes between its steps.
constexpr unsigned WM_KEYFIRST = 0x0100;
constexpr unsigned WM_KEYLAST = 0x0108;
constexpr unsigned WM_MOUSEFIRST = 0x0200;
constexpr unsigned WM_MOUSELAST = 0x0209;
constexpr unsigned PM_NOREMOVE = 0x0000;
constexpr unsigned PM_REMOVE = 0x0001;

// A yield with a question: lets the system run (repaints, presentation, effect pacing)
// without dispatching any of the program's own handlers, and tells whether an input
// message in [first, last] is waiting. Nothing is removed from the queue.
bool PeekMessage(unsigned first, unsigned last, unsigned flags = PM_NOREMOVE);
