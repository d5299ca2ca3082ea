#include "platform/ui/MessageQueue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/ui/EffectPacer.h"
#include "platform/ui/Message.h"
#include "platform/ui/PostedEvent.h"

namespace {

// The message number a held event stands for, so that peeks can ask by range;
// WM_NULL for held events that no range asks about (wheel, touch, shortcuts).
unsigned messageFor(const QEvent& event) {
  if (event.type() == PostedEvent::kind()) return WM_USER;
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const bool alt = static_cast<const QKeyEvent&>(event).modifiers() & Qt::AltModifier;
      if (event.type() == QEvent::KeyPress) return alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
      return alt ? WM_SYSKEYUP : WM_KEYUP;
    }
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      const unsigned action = event.type() == QEvent::MouseButtonPress     ? 0
                              : event.type() == QEvent::MouseButtonRelease ? 1
                                                                           : 2;
      switch (static_cast<const QMouseEvent&>(event).button()) {
        case Qt::RightButton: return WM_RBUTTONDOWN + action;
        case Qt::MiddleButton: return WM_MBUTTONDOWN + action;
        default: return WM_LBUTTONDOWN + action;
      }
    }
    default: return WM_NULL;
  }
}

bool belongsToModalWindow(QObject* receiver) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  QWidget* modal = QApplication::activeModalWidget();
  return widget && modal && widget->window() == modal;
}

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
  }
}

bool inRange(unsigned message, unsigned first, unsigned last) {
  if (first == 0 && last == 0) return true;
  return message != WM_NULL && message >= first && message <= last;
}

std::vector<unsigned>& syntheticInput() {
  static std::vector<unsigned> messages;
  return messages;
}

// An application-wide event filter: while a step runs it takes each input event and each
// posted message before anyone sees it, keeps a copy with a guarded receiver, and posts the
// copies again, in order, when the outermost step ends.
class HeldMessages final : public QObject {
 public:
  static HeldMessages* instance() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    static QPointer<HeldMessages> held;
    if (!held) {
      held = new HeldMessages(app);
      app->installEventFilter(held);
    }
    return held;
  }

  // Steps and modal loops nest; the innermost decides. A step inside a modal loop (a dialog's
  // handler that renders and yields) holds again, and gives back what it held when it ends,
  // for the modal loop to deliver.
  void enterStep() { scopes_.push_back(Scope::Step); }
  void leaveStep() {
    scopes_.pop_back();
    if (scopes_.empty() || scopes_.back() == Scope::Modal) release(scopes_.size());
  }
  void enterModal() { scopes_.push_back(Scope::Modal); }
  void leaveModal() { scopes_.pop_back(); }

  // Inside a step what a look holds stays held, so a later peek can answer from it.
  bool holding() const { return std::find(scopes_.begin(), scopes_.end(), Scope::Step) != scopes_.end(); }

  bool waiting(unsigned first, unsigned last) const {
    for (const Held& held : held_)
      if (inRange(held.message, first, last)) return true;
    return false;
  }

  void holdWindow(QWidget& window) { windowHolds_.push_back({QPointer<QWidget>(&window), {}}); }
  // What the holds of windows gone held goes with them.
  void releaseWindow(const QWidget* window) {
    std::vector<Held> released;
    std::erase_if(windowHolds_, [&](WindowHold& hold) {
      if (hold.window && hold.window != window) return false;
      if (hold.window) released = std::move(hold.held);
      return true;
    });
    repost(released);
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const bool posted = event->type() == PostedEvent::kind();
    if (!posted && !isUserInput(event->type())) return false;
    if (!holding()) return holdForWindow(receiver, *event, posted);
    // A modal loop serves its own window: input (the platform keeps it from the others) and
    // messages posted to it. Messages to the program's other windows wait for the step, whose
    // window must not go away under it.
    if (scopes_.back() == Scope::Modal && (!posted || belongsToModalWindow(receiver))) return false;
    held_.push_back(
        {QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()), messageFor(*event), scopes_.size()});
    return true;
  }

 private:
  explicit HeldMessages(QObject* parent) : QObject(parent) {}

  enum class Scope { Step, Modal };
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    unsigned message;
    std::size_t depth;
  };
  struct WindowHold {
    QPointer<QWidget> window;
    std::vector<Held> held;
  };

  // Posts again, in order, what was held deeper than `depth`.
  void release(std::size_t depth) {
    std::vector<Held> kept, released;
    for (Held& one : held_) (one.depth > depth ? released : kept).push_back(std::move(one));
    held_.swap(kept);
    repost(released);
  }

  static void repost(std::vector<Held>& released) {
    for (Held& one : released)
      if (one.receiver) QCoreApplication::postEvent(one.receiver, one.event.release());
  }

  // Outside a step, a held window's input and posted messages wait for its hold to end; a request
  // to close it does not.
  bool holdForWindow(QObject* receiver, const QEvent& event, bool posted) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (posted && std::holds_alternative<Close>(static_cast<const PostedEvent&>(event).event())))
      return false;
    for (WindowHold& hold : windowHolds_)
      if (hold.window && hold.window == widget->window()) {
        hold.held.push_back(
            {QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event.clone()), messageFor(event), 0});
        return true;
      }
    return false;
  }

  std::vector<Held> held_;
  std::vector<Scope> scopes_;
  std::vector<WindowHold> windowHolds_;
};

}  // namespace

ShowStepScope::ShowStepScope() {
  if (HeldMessages* held = HeldMessages::instance()) {
    held->enterStep();
    entered_ = true;
  }
}

ShowStepScope::~ShowStepScope() {
  if (HeldMessages* held = HeldMessages::instance(); held && entered_) held->leaveStep();
}

ModalLoopScope::ModalLoopScope() {
  if (HeldMessages* held = HeldMessages::instance()) {
    held->enterModal();
    entered_ = true;
  }
}

ModalLoopScope::~ModalLoopScope() {
  if (HeldMessages* held = HeldMessages::instance(); held && entered_) held->leaveModal();
}

WindowInputHold::WindowInputHold(QWidget& window) : window_(&window) {
  if (HeldMessages* held = HeldMessages::instance()) held->holdWindow(window);
}

WindowInputHold::~WindowInputHold() {
  if (HeldMessages* held = HeldMessages::instance()) held->releaseWindow(window_);
}

// A look at the event system costs a few microseconds; a decoder peeks twice per row.
bool eventSystemDue(unsigned flags) {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point lastLook{};
  const Clock::time_point now = Clock::now();
  if ((flags & PM_THROTTLED) && now - lastLook < std::chrono::milliseconds(1)) return false;
  lastLook = now;
  return true;
}

namespace {

thread_local bool seesNoInput = false;

}  // namespace

void SeeNoInputOnThisThread() { seesNoInput = true; }

bool PeekMessage(unsigned first, unsigned last, unsigned flags) {
  if (seesNoInput) return false;
  if (const QCoreApplication* application = QCoreApplication::instance();
      application && QThread::currentThread() != application->thread())
    return false;
  PaceYield();
  for (unsigned message : syntheticInput())
    if (inRange(message, first, last)) return true;
  HeldMessages* held = HeldMessages::instance();
  if (!held) return false;
  // Outside a step, what this look holds is given back when it ends: the next peek must look again.
  const bool canThrottle = held->holding();
  if (!eventSystemDue(canThrottle ? flags : flags & ~PM_THROTTLED)) return held->waiting(first, last);
  // What the look holds is released when the scope ends, after the answer is taken.
  ShowStepScope step;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return held->waiting(first, last);
}

namespace {

unsigned flagsOf(PeekPace pace) { return pace == PeekPace::Throttled ? PM_NOREMOVE | PM_THROTTLED : PM_NOREMOVE; }

}  // namespace

bool KeyInputWaiting(PeekPace pace) { return PeekMessage(WM_KEYFIRST, WM_KEYLAST, flagsOf(pace)); }

bool MouseInputWaiting(PeekPace pace) { return PeekMessage(WM_MOUSEFIRST, WM_MOUSELAST, flagsOf(pace)); }

void QueueSyntheticInput(SyntheticInput input) {
  constexpr unsigned kTimer = 0x0113;
  switch (input) {
    case SyntheticInput::KeyPress: syntheticInput().push_back(WM_KEYDOWN); break;
    case SyntheticInput::ButtonPress: syntheticInput().push_back(WM_LBUTTONDOWN); break;
    case SyntheticInput::MouseMove: syntheticInput().push_back(WM_MOUSEMOVE); break;
    case SyntheticInput::TimerTick: syntheticInput().push_back(kTimer); break;
  }
}

void ClearSyntheticInput() { syntheticInput().clear(); }
