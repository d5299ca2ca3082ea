#pragma once

#include <functional>

// A request from outside to end the program (SIGTERM, SIGINT, SIGHUP: a screen-saver daemon
// ending its saver, a session logging out, Ctrl+C) arrives as a call of `handler` from the
// message loop, not inside the signal, so the program can close its windows as usual. Modal
// dialogs and message boxes open at that moment are dismissed first, as by Escape, and the
// handler runs once their loops have ended.
// Installed once; later calls replace the handler.
void OnTerminationRequest(std::function<void()> handler);
