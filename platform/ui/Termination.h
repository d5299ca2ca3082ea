#pragma once

#include <functional>

// A request from outside to end the program (SIGTERM, SIGINT, SIGHUP: a screen-saver daemon
// ending its saver, a session logging out, Ctrl+C) arrives as a call of `handler` from the
// message loop, not inside the signal, so the program can close its windows as usual. Modal
// dialogs and message boxes open at that moment are dismissed first, as by Escape, and the
// handler runs once their loops have ended.
// A second request, before the program has ended, ends it at once, by the signal.
// Installed once; later calls replace the handler and forget earlier requests.
void OnTerminationRequest(std::function<void()> handler);

// A request has come, as soon as the signal has, before the message loop delivers it: a load
// stops between its rows (decode/InputStopsLoad), and long work that only paces itself (an
// effect) goes on at full speed.
bool TerminationRequested();
