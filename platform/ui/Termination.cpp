#include "platform/ui/Termination.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/ui/ModalWindows.h"

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler is given nothing but the signal's number, so what it needs must be of static
// storage; and since it may run on any of the process's threads, in the middle of anything, it may
// only touch lock-free atomics and call the few async-signal-safe functions. So these two are all
// the state the handler keeps: the end of the pipe that wakes the message loop, and the count of
// requests, which tells a second request from the first and lets long work see a request before
// the loop has delivered it. Everything else lives in the application's notifier below.
std::atomic<int> wakeFd{-1};
std::atomic<int> requests{0};
static_assert(std::atomic<int>::is_always_lock_free);

// A second request ends the program at once, whatever it is doing: the signal's own action
// (ending the process) is put back and the signal raised again.
void onSignal(int signal) {
  if (requests.fetch_add(1) > 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd.load(), &byte, 1);
  errno = savedErrno;
}

// The pipe's other end, watched by the message loop, and the handler a request reaches; a child
// of the application, so that it ends with it and the signals take back their own action.
class TerminationNotifier final : public QObject {
 public:
  static constexpr const char* kName = "lumavist-termination";

  static TerminationNotifier* install(QCoreApplication& application) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    return new TerminationNotifier(fds[0], fds[1], application);
  }

  static TerminationNotifier* of(const QCoreApplication& application) {
    for (QObject* child : application.findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly))
      if (auto* notifier = dynamic_cast<TerminationNotifier*>(child)) return notifier;
    return nullptr;
  }

  ~TerminationNotifier() override {
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    wakeFd = -1;
    ::close(readFd_);
    ::close(writeFd_);
  }
  TerminationNotifier(const TerminationNotifier&) = delete;
  TerminationNotifier& operator=(const TerminationNotifier&) = delete;

  std::function<void()> handler;

 private:
  TerminationNotifier(int readFd, int writeFd, QCoreApplication& application)
      : QObject(&application), readFd_(readFd), writeFd_(writeFd) {
    setObjectName(kName);
    auto* notifier = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      while (::read(readFd_, bytes, sizeof bytes) > 0) {
      }
      deliverWhenNoModalLoopRuns();
    });
    wakeFd = writeFd_;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
  }

  // A window closed from inside a modal loop could be deleted under the handler that opened the
  // loop; so the modal windows are dismissed first (as by Escape) and the handler runs once
  // their loops have ended.
  void deliverWhenNoModalLoopRuns() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      DismissAsByEscape(*modal);
      QTimer::singleShot(0, this, [this] { deliverWhenNoModalLoopRuns(); });
      return;
    }
    if (handler) handler();
  }

  int readFd_;
  int writeFd_;
};

}  // namespace

bool TerminationRequested() { return requests.load() > 0; }

void OnTerminationRequest(std::function<void()> handler) {
  requests = 0;
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  TerminationNotifier* notifier = TerminationNotifier::of(*application);
  if (!notifier) notifier = TerminationNotifier::install(*application);
  if (notifier) notifier->handler = std::move(handler);
}
