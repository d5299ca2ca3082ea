#include "platform/ui/Termination.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

#include "platform/ui/ModalWindows.h"

namespace {

int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t requests = 0;

std::function<void()>& handler() {
  static std::function<void()> instance;
  return instance;
}

// A window closed from inside a modal loop could be deleted under the handler that opened the
// loop; so the modal windows are dismissed first (as by Escape) and the handler runs once
// their loops have ended.
void deliverWhenNoModalLoopRuns() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    DismissAsByEscape(*modal);
    QTimer::singleShot(0, deliverWhenNoModalLoopRuns);
    return;
  }
  if (handler()) handler()();
}

// A second request ends the program at once, whatever it is doing: the signal's own action
// (ending the process) is put back and the signal raised again.
void onSignal(int signal) {
  if (requests > 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  requests = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
}

}  // namespace

bool TerminationRequested() { return requests > 0; }

void OnTerminationRequest(std::function<void()> newHandler) {
  handler() = std::move(newHandler);
  requests = 0;
  if (wakeFds[0] >= 0 || !QCoreApplication::instance()) return;
  if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char bytes[16];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    deliverWhenNoModalLoopRuns();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}
