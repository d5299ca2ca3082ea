#include "platform/ui/EffectPacer.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/TickCount.h"
#include "platform/ui/Termination.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto DISPLAY_FRAME = std::chrono::microseconds(16667);
// Oversleeping a wait by up to this much is made up by the following steps.
constexpr auto CATCH_UP = std::chrono::milliseconds(2);

// A drawing comes to the screen in its own span of the step's charged time, in the order of the
// drawings. One charged longer than a display frame comes in the share of its rows, from the top,
// that its time has covered, as on a display whose copies took that long; a shorter one comes
// whole at its span's start.
struct Reveal {
  QRect rect;
  Clock::time_point from, to;
  int rowsShown = 0;
};

struct WindowDrawing {
  QPointer<QWidget> host;
  std::vector<Reveal> reveals;
  QRegion changedThisStep;
};

}  // namespace

// One effect's charges and the drawings it has still to present.
struct EffectPacing::State {
  double costScale = 1;
  double chargeLimit = INFINITY;
  double charged = 0;  // before the scale
  Clock::time_point due{};
  Clock::time_point revealed{};  // where the next drawing's span starts
  std::vector<WindowDrawing> windows;
};

namespace {

class Pacer {
 public:
  bool on = true;
  std::function<void()> yieldObserver;
  PacingClock* clock = nullptr;
  // The effect whose step is running: window drawing is charged to it.
  EffectPacing::State* drawing = nullptr;
  std::vector<EffectPacing::State*> effects;

  // An effect's charges start when it does: the catch-up is for the waits within an effect.
  void startEffect(EffectPacing::State& effect, double costScale, double chargeLimit) {
    effect.costScale = costScale;
    effect.chargeLimit = chargeLimit;
    effect.due = effect.revealed = now();
    effects.push_back(&effect);
    drawing = &effect;
  }

  void leaveEffect(EffectPacing::State& effect) {
    std::erase(effects, &effect);
    if (drawing == &effect) drawing = nullptr;
  }

  void drawn(EffectPacing::State& effect, QWidget& host, const QRect& rect) {
    const double callCost = DrawingCost::OfCall(rect.height());
    WindowDrawing& drawing = drawingOf(effect, host);
    // Its span: its call and rows, and the pixels of the step that it changes first.
    const Clock::time_point from = std::max(effect.revealed, now() - CATCH_UP);
    effect.revealed =
        from + duration(effect, allowed(effect, callCost + pixelCost(host, QRegion(rect) - drawing.changedThisStep)));
    drawing.reveals.push_back({rect, from, effect.revealed});
    drawing.changedThisStep += rect;
    charge(effect, callCost);
  }

  void stepEnded(EffectPacing::State& effect) {
    for (WindowDrawing& drawing : effect.windows) {
      if (drawing.host) charge(effect, pixelCost(*drawing.host, drawing.changedThisStep));
      drawing.changedThisStep = QRegion();
    }
    // The step's spans end where its charges do.
    effect.revealed = effect.due;
  }

  // Asked to end, the program finishes an effect at once and closes.
  bool due(const EffectPacing::State& effect) const { return now() >= effect.due || TerminationRequested(); }

  // The wait for the charged time is cut at each display frame, where what has changed is
  // presented, so that a frame is shown on time however long a step is charged.
  void waitUntilDue(const EffectPacing::State& effect) {
    for (;;) {
      presentFrame();
      if (due(effect)) break;
      sleepUntil(std::min(effect.due, nextFrame_));
    }
  }

  // At a display frame, every effect in progress presents what has come to the screen by then.
  void presentFrame() {
    const Clock::time_point time = now();
    if (time < nextFrame_) return;
    for (EffectPacing::State* effect : effects) present(*effect, time);
    // On the frame grid; a late frame starts it again.
    nextFrame_ = nextFrame_ + DISPLAY_FRAME > time ? nextFrame_ + DISPLAY_FRAME : time + DISPLAY_FRAME;
  }

  Clock::time_point wakeTime(const EffectPacing::State& effect) const { return std::min(effect.due, nextFrame_); }

  void endEffect(EffectPacing::State& effect) {
    present(effect, Clock::time_point::max());
    effect.windows.clear();
    // Drawing after the last step is charged no pixels, so its span ends with the effect.
    effect.revealed = effect.due;
  }

  Clock::time_point now() const { return clock ? clock->Now() : Clock::now(); }

 private:
  // Paints what has come to the screen by `now`: the next frame must not wait for the event loop.
  static void present(EffectPacing::State& effect, Clock::time_point now) {
    for (WindowDrawing& drawing : effect.windows) {
      QRegion shown;
      for (Reveal& reveal : drawing.reveals) {
        const int rows = rowsDue(reveal, now);
        if (rows > reveal.rowsShown)
          shown += QRect(reveal.rect.left(), reveal.rect.top() + reveal.rowsShown, reveal.rect.width(),
                         rows - reveal.rowsShown);
        reveal.rowsShown = std::max(reveal.rowsShown, rows);
      }
      std::erase_if(drawing.reveals, [](const Reveal& reveal) { return reveal.rowsShown == reveal.rect.height(); });
      if (drawing.host && !shown.isEmpty()) drawing.host->repaint(shown);
    }
    std::erase_if(effect.windows, [](const WindowDrawing& drawing) { return !drawing.host; });
  }

  static int rowsDue(const Reveal& reveal, Clock::time_point now) {
    if (now < reveal.from) return 0;
    if (now >= reveal.to || reveal.to - reveal.from <= DISPLAY_FRAME) return reveal.rect.height();
    return static_cast<int>(reveal.rect.height() *
                            ((now - reveal.from) / std::chrono::duration<double>(reveal.to - reveal.from)));
  }

  static double pixelCost(const QWidget& host, const QRegion& changed) {
    return DrawingCost::OfChangedPixels(changed, double(host.width()) * host.height());
  }

  void sleepUntil(Clock::time_point when) const {
    if (clock)
      clock->SleepUntil(when);
    else
      std::this_thread::sleep_until(when);
  }

  static Clock::duration duration(const EffectPacing::State& effect, double microseconds) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::micro>(microseconds * effect.costScale));
  }

  // What is left of a charge once the effect's charges have reached their limit.
  static double allowed(const EffectPacing::State& effect, double microseconds) {
    return std::clamp(effect.chargeLimit - effect.charged, 0.0, microseconds);
  }

  void charge(EffectPacing::State& effect, double microseconds) const {
    const double charged = allowed(effect, microseconds);
    effect.charged += charged;
    effect.due = std::max(effect.due, now() - CATCH_UP) + duration(effect, charged);
  }

  static WindowDrawing& drawingOf(EffectPacing::State& effect, QWidget& host) {
    for (WindowDrawing& drawing : effect.windows)
      if (drawing.host == &host) return drawing;
    effect.windows.push_back({QPointer<QWidget>(&host), {}, {}});
    return effect.windows.back();
  }

  Clock::time_point nextFrame_{};
};

Pacer& pacer() {
  static Pacer instance;
  return instance;
}

}  // namespace

EffectPacing::EffectPacing(unsigned speed, const std::function<double()>& chargeLimit) {
  Pacer& running = pacer();
  if (!running.on) return;
  const double limit = chargeLimit ? chargeLimit() : INFINITY;
  state_ = std::make_unique<State>();
  running.startEffect(*state_, DrawingCost::ScaleForSpeed(speed), limit);
}

EffectPacing::~EffectPacing() {
  if (state_) pacer().leaveEffect(*state_);
}

bool EffectPacing::Due() const { return !state_ || pacer().due(*state_); }

void EffectPacing::PresentFrame() {
  if (state_) pacer().presentFrame();
}

std::chrono::steady_clock::time_point EffectPacing::WakeTime() const {
  return state_ ? pacer().wakeTime(*state_) : pacer().now();
}

uint32_t EffectPacing::WakeTick() const {
  const auto ahead = std::chrono::ceil<std::chrono::milliseconds>(WakeTime() - pacer().now());
  return GetTickCount() + static_cast<uint32_t>(std::max<std::chrono::milliseconds::rep>(ahead.count(), 0));
}

void EffectPacing::WaitUntilDue() {
  if (state_) pacer().waitUntilDue(*state_);
}

void EffectPacing::Finish() {
  if (!state_) return;
  pacer().endEffect(*state_);
  if (pacer().drawing == state_.get()) pacer().drawing = nullptr;
}

StepEnd EffectPacing::Pause() {
  // Suspended, it is charged no drawing: other windows draw meanwhile.
  if (state_ && pacer().drawing == state_.get()) pacer().drawing = nullptr;
  return StepEnd(this);
}

void EffectPacing::Resumed() {
  if (state_) pacer().drawing = state_.get();
}

void StepEnd::await_resume() const {
  if (pacing_) pacing_->Resumed();
}

void PresentDrawing(QWidget& host, const RECT& area) {
  if (area.empty()) return;
  const QRect rect(area.left, area.top, area.width(), area.height());
  if (EffectPacing::State* effect = pacer().drawing)
    pacer().drawn(*effect, host, rect);
  else
    host.update(rect);
}

void PaceYield() {
  if (pacer().yieldObserver) pacer().yieldObserver();
  if (EffectPacing::State* effect = std::exchange(pacer().drawing, nullptr)) pacer().stepEnded(*effect);
}

void SetEffectPacing(bool on) { pacer().on = on; }

void SetYieldObserver(std::function<void()> observer) { pacer().yieldObserver = std::move(observer); }

void SetPacingClock(PacingClock* clock) { pacer().clock = clock; }
