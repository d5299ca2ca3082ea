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
  double costScale = 1;
  std::function<void()> yieldObserver;

  bool pacing() const { return on && effects > 0; }

  void drawn(QWidget& host, const QRect& rect) {
    const double callCost = DrawingCost::PER_CALL + DrawingCost::PER_ROW * rect.height();
    WindowDrawing& drawing = drawingOf(host);
    // Its span: its call and rows, and the pixels of the step that it changes first.
    const Clock::time_point from = std::max(revealed_, Clock::now() - CATCH_UP);
    revealed_ = from + duration(callCost + pixelCost(host, QRegion(rect) - drawing.changedThisStep));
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
      const Clock::time_point now = Clock::now();
      if (now >= nextFrame_) {
        present(now);
        // On the frame grid; a late frame starts it again.
        nextFrame_ = nextFrame_ + DISPLAY_FRAME > now ? nextFrame_ + DISPLAY_FRAME : now + DISPLAY_FRAME;
      }
      // Asked to end, the program finishes the effect at once and closes.
      if (now >= due_ || TerminationRequested()) break;
      std::this_thread::sleep_until(std::min(due_, nextFrame_));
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

  // A step's changed pixels; a window larger than the reference area is charged as that area.
  static double pixelCost(const QWidget& host, const QRegion& changed) {
    double pixels = 0;
    for (const QRect& rect : changed) pixels += double(rect.width()) * rect.height();
    const double area = std::max(1.0, double(host.width()) * host.height());
    return DrawingCost::PER_CHANGED_PIXEL * pixels * std::min(1.0, DrawingCost::REFERENCE_AREA / area);
  }

  Clock::duration duration(double microseconds) const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::micro>(microseconds * costScale));
  }

  void charge(double microseconds) { due_ = std::max(due_, Clock::now() - CATCH_UP) + duration(microseconds); }

  WindowDrawing& drawingOf(QWidget& host) {
    for (WindowDrawing& drawing : windows_)
      if (drawing.host == &host) return drawing;
    windows_.push_back({QPointer<QWidget>(&host), {}, {}});
    return windows_.back();
  }

  std::vector<WindowDrawing> windows_;
  Clock::time_point due_{};
  Clock::time_point revealed_{};  // where the next drawing's span starts
  Clock::time_point nextFrame_{};
};

Pacer& pacer() {
  static Pacer instance;
  return instance;
}

}  // namespace

double DrawingCost::ScaleForSpeed(unsigned speed) {
  if (speed <= USUAL_SPEED) return 1;
  return std::pow(USUAL_SPEED / speed, SPEED_EXPONENT);
}

EffectPacing::EffectPacing(unsigned speed) {
  if (pacer().effects++ == 0) pacer().costScale = DrawingCost::ScaleForSpeed(speed);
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
