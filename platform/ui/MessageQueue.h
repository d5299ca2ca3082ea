#pragma once

class QWidget;

// The message ranges and flags of the queue peeks that long work makes between its steps.
constexpr unsigned WM_KEYFIRST = 0x0100;
constexpr unsigned WM_KEYLAST = 0x0108;
constexpr unsigned WM_MOUSEFIRST = 0x0200;
constexpr unsigned WM_MOUSELAST = 0x0209;
constexpr unsigned PM_NOREMOVE = 0x0000;
constexpr unsigned PM_REMOVE = 0x0001;
// Not a Windows flag: for checks made once per decoded row. The event system is asked at most
// about once a millisecond; in between, the answer is what the peeks have already seen.
constexpr unsigned PM_THROTTLED = 0x1000;

// A yield with a question: lets the system run (repaints, presentation, effect pacing)
// without dispatching any of the program's own handlers, and tells whether an input
// message in [first, last] is waiting (0, 0 asks for any message). Nothing is removed from
// the queue. Without a GUI application (tools, decoder runs) it only answers for the
// synthetic input below.
bool PeekMessage(unsigned first, unsigned last, unsigned flags = PM_NOREMOVE);

// Makes the calling thread one whose peeks see no input and leave the event system, the effect
// pacing and the synthetic input alone, all of which are the GUI thread's: for a thread that
// decodes a picture before the GUI application exists. After it exists, a peek from any thread
// but its own sees no input either.
void SeeNoInputOnThisThread();

// The questions the layers above ask between the steps of long work, each one yield as above.
// Throttled is for checks made once per decoded row.
enum class PeekPace { EveryCall, Throttled };
bool KeyInputWaiting(PeekPace pace = PeekPace::EveryCall);
bool MouseInputWaiting(PeekPace pace = PeekPace::EveryCall);
// Keys first; the mouse is asked only when no key waits.
inline bool InputWaiting(PeekPace pace = PeekPace::EveryCall) {
  return KeyInputWaiting(pace) || MouseInputWaiting(pace);
}
// A yield whose answer nobody needs.
inline void YieldToSystem(PeekPace pace = PeekPace::EveryCall) { KeyInputWaiting(pace); }

// While a show step runs (a decode, a render, an effect), no handler of the program may run:
// user input and the program's own posted messages that arrive meanwhile are held, visible to
// PeekMessage, and delivered in their order when the outermost step ends. Steps nest.
class ShowStepScope {
 public:
  ShowStepScope();
  ~ShowStepScope();
  ShowStepScope(const ShowStepScope&) = delete;
  ShowStepScope& operator=(const ShowStepScope&) = delete;

 private:
  bool entered_ = false;
};

// A modal loop (a message box, a modal dialog) opened inside a step must get its input:
// while one runs, input is not held, nor messages posted to the modal window itself; messages
// posted to the program's other windows still wait for the step. What was held before the
// loop stays held until the step ends. A step inside the modal loop (a yield of one of its
// handlers) holds again and gives back what it held, for the loop, when it ends.
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;

 private:
  bool entered_ = false;
};

// While one lives, a window's work in progress goes on between the loop's turns (a slide window's
// effect): user input to the window and its controls and the messages posted to it, other than a
// request to close it, are held, and delivered in their order when the hold ends. Other windows get
// theirs as usual. Ended with its window gone, what it held is dropped.
class WindowInputHold {
 public:
  explicit WindowInputHold(QWidget& window);
  ~WindowInputHold();
  WindowInputHold(const WindowInputHold&) = delete;
  WindowInputHold& operator=(const WindowInputHold&) = delete;

 private:
  QWidget* window_;
};

// Test seam for code that stops on pending input (the decoders): after QueueSyntheticInput(i),
// the peeks report i as waiting (KeyInputWaiting a key press, MouseInputWaiting a button press or
// a movement, none a timer's tick, which is not input), with or without a GUI application, until
// ClearSyntheticInput. Synthetic input is never delivered to anyone.
enum class SyntheticInput { KeyPress, ButtonPress, MouseMove, TimerTick };
void QueueSyntheticInput(SyntheticInput input);
void ClearSyntheticInput();
