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

struct WindowDrawing {
  QPointer<QWidget> host;
  QRegion unpresented;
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
    charge(DrawingCost::PER_CALL + DrawingCost::PER_ROW * rect.height());
    WindowDrawing& drawing = drawingOf(host);
    drawing.unpresented += rect;
    drawing.changedThisStep += rect;
    // A step of many copies came to the screen copy by copy, each when its time had passed.
    waitForCharges();
  }

  void yield() {
    for (WindowDrawing& drawing : windows_) {
      double changed = 0;
      for (const QRect& rect : drawing.changedThisStep) changed += double(rect.width()) * rect.height();
      drawing.changedThisStep = QRegion();
      if (!drawing.host) continue;
      const double area = std::max(1.0, double(drawing.host->width()) * drawing.host->height());
      charge(DrawingCost::PER_CHANGED_PIXEL * changed * std::min(1.0, DrawingCost::REFERENCE_AREA / area));
    }
    waitForCharges();
  }

  // The wait for the charged time is cut at each display frame, where what has changed is
  // presented, so that a frame is shown on time however long a step is charged.
  void waitForCharges() {
    for (;;) {
      const Clock::time_point now = Clock::now();
      if (now >= nextFrame_) {
        present();
        // On the frame grid; a late frame starts it again.
        nextFrame_ = nextFrame_ + DISPLAY_FRAME > now ? nextFrame_ + DISPLAY_FRAME : now + DISPLAY_FRAME;
      }
      // Asked to end, the program finishes the effect at once and closes.
      if (now >= due_ || TerminationRequested()) break;
      std::this_thread::sleep_until(std::min(due_, nextFrame_));
    }
  }

  // Paints the changed parts now: the next frame must not wait for the event loop.
  void present() {
    for (WindowDrawing& drawing : windows_)
      if (drawing.host && !drawing.unpresented.isEmpty()) drawing.host->repaint(drawing.unpresented);
    for (WindowDrawing& drawing : windows_) drawing.unpresented = QRegion();
    std::erase_if(windows_, [](const WindowDrawing& drawing) { return !drawing.host; });
  }

  void endEffect() {
    present();
    windows_.clear();
  }

 private:
  void charge(double microseconds) {
    const auto cost = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::micro>(microseconds * costScale));
    due_ = std::max(due_, Clock::now() - CATCH_UP) + cost;
  }

  WindowDrawing& drawingOf(QWidget& host) {
    for (WindowDrawing& drawing : windows_)
      if (drawing.host == &host) return drawing;
    windows_.push_back({QPointer<QWidget>(&host), {}, {}});
    return windows_.back();
  }

  std::vector<WindowDrawing> windows_;
  Clock::time_point due_{};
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
