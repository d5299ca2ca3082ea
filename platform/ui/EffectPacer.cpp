#include "platform/ui/EffectPacer.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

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

class Pacer {
 public:
  bool on = true;
  int effects = 0;
  std::function<void()> yieldObserver;
  PacingClock* clock = nullptr;

  bool pacing() const { return on && effects > 0; }

  // An effect's charges start when it does: the catch-up is for the waits within an effect.
  void startEffect(double costScale, double chargeLimit) {
    costScale_ = costScale;
    chargeLimit_ = chargeLimit;
    charged_ = 0;
    due_ = revealed_ = now();
  }

  void drawn(QWidget& host, const QRect& rect) {
    const double callCost = DrawingCost::OfCall(rect.height());
    WindowDrawing& drawing = drawingOf(host);
    // Its span: its call and rows, and the pixels of the step that it changes first.
    const Clock::time_point from = std::max(revealed_, now() - CATCH_UP);
    revealed_ = from + duration(allowed(callCost + pixelCost(host, QRegion(rect) - drawing.changedThisStep)));
    drawing.reveals.push_back({rect, from, revealed_});
    drawing.changedThisStep += rect;
    charge(callCost);
    waitForCharges();
  }

  void yield() {
    for (WindowDrawing& drawing : windows_) {
      if (drawing.host) charge(pixelCost(*drawing.host, drawing.changedThisStep));
      drawing.changedThisStep = QRegion();
    }
    waitForCharges();
    // The step's spans end where its charges do.
    revealed_ = due_;
  }

  // The wait for the charged time is cut at each display frame, where what has changed is
  // presented, so that a frame is shown on time however long a step is charged.
  void waitForCharges() {
    for (;;) {
      const Clock::time_point time = now();
      if (time >= nextFrame_) {
        present(time);
        // On the frame grid; a late frame starts it again.
        nextFrame_ = nextFrame_ + DISPLAY_FRAME > time ? nextFrame_ + DISPLAY_FRAME : time + DISPLAY_FRAME;
      }
      // Asked to end, the program finishes the effect at once and closes.
      if (time >= due_ || TerminationRequested()) break;
      sleepUntil(std::min(due_, nextFrame_));
    }
  }

  // Paints what has come to the screen by `now`: the next frame must not wait for the event loop.
  void present(Clock::time_point now) {
    for (WindowDrawing& drawing : windows_) {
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
    std::erase_if(windows_, [](const WindowDrawing& drawing) { return !drawing.host; });
  }

  void endEffect() {
    present(Clock::time_point::max());
    windows_.clear();
    // Drawing after the last step is charged no pixels, so its span ends with the effect.
    revealed_ = due_;
  }

 private:
  static int rowsDue(const Reveal& reveal, Clock::time_point now) {
    if (now < reveal.from) return 0;
    if (now >= reveal.to || reveal.to - reveal.from <= DISPLAY_FRAME) return reveal.rect.height();
    return static_cast<int>(reveal.rect.height() *
                            ((now - reveal.from) / std::chrono::duration<double>(reveal.to - reveal.from)));
  }

  static double pixelCost(const QWidget& host, const QRegion& changed) {
    return DrawingCost::OfChangedPixels(changed, double(host.width()) * host.height());
  }

  Clock::time_point now() const { return clock ? clock->Now() : Clock::now(); }

  void sleepUntil(Clock::time_point when) const {
    if (clock)
      clock->SleepUntil(when);
    else
      std::this_thread::sleep_until(when);
  }

  Clock::duration duration(double microseconds) const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::micro>(microseconds * costScale_));
  }

  // What is left of a charge once the effect's charges have reached their limit.
  double allowed(double microseconds) const { return std::clamp(chargeLimit_ - charged_, 0.0, microseconds); }

  void charge(double microseconds) {
    const double charged = allowed(microseconds);
    charged_ += charged;
    due_ = std::max(due_, now() - CATCH_UP) + duration(charged);
  }

  WindowDrawing& drawingOf(QWidget& host) {
    for (WindowDrawing& drawing : windows_)
      if (drawing.host == &host) return drawing;
    windows_.push_back({QPointer<QWidget>(&host), {}, {}});
    return windows_.back();
  }

  std::vector<WindowDrawing> windows_;
  double costScale_ = 1;
  double chargeLimit_ = INFINITY;
  double charged_ = 0;  // by the running effect, before the scale
  Clock::time_point due_{};
  Clock::time_point revealed_{};  // where the next drawing's span starts
  Clock::time_point nextFrame_{};
};

Pacer& pacer() {
  static Pacer instance;
  return instance;
}

}  // namespace

EffectPacing::EffectPacing(unsigned speed, const std::function<double()>& chargeLimit) {
  Pacer& running = pacer();
  if (running.effects++ > 0) return;
  running.startEffect(DrawingCost::ScaleForSpeed(speed), running.on && chargeLimit ? chargeLimit() : INFINITY);
}

EffectPacing::~EffectPacing() {
  if (--pacer().effects == 0) pacer().endEffect();
}

void PresentDrawing(QWidget& host, const RECT& area) {
  if (area.empty()) return;
  const QRect rect(area.left, area.top, area.width(), area.height());
  if (pacer().pacing())
    pacer().drawn(host, rect);
  else
    host.update(rect);
}

void PaceYield() {
  if (pacer().yieldObserver) pacer().yieldObserver();
  if (pacer().pacing()) pacer().yield();
}

void SetEffectPacing(bool on) { pacer().on = on; }

void SetYieldObserver(std::function<void()> observer) { pacer().yieldObserver = std::move(observer); }

void SetPacingClock(PacingClock* clock) { pacer().clock = clock; }
