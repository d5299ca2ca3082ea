#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "display/effects/EffectCharge.h"
#include "display/effects/RunEffect.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/Window.h"
#include "tests/effectcopies/EffectSurfaces.h"

namespace {

using Time = std::chrono::steady_clock::time_point;

// The pacing's clock, passing every wait at once.
class SteppedClock : public PacingClock {
 public:
  Time Now() override { return now; }
  void SleepUntil(Time when) override {
    now = std::max(now, when);
    ++sleeps;
  }
  Time now{std::chrono::hours(1)};
  int sleeps = 0;
};

class AreaWindow : public TWindow {
 public:
  AreaWindow(int width, int height) : TWindow(nullptr, "effect") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = width;
    Attr.H = height;
  }
  void Paint(DeviceContext&, PAINTSTRUCT&) override {}
};

// Effects run paced on windows the size of their areas, on the stepped clock.
class PacedEffects : public testing::Test {
 protected:
  PacedEffects() {
    SetEffectPacing(true);
    SetPacingClock(&clock);
  }
  ~PacedEffects() override {
    SetPacingClock(nullptr);
    SetEffectPacing(false);
    for (AreaWindow* window : windows) delete window;
  }

  // The microseconds the effect lasts on the pacing's clock.
  double pacedMicroseconds(int effect, int width, int height, uint16_t speed) {
    AreaWindow& window = windowOf(width, height);
    MemoryPicture picture(width, height);
    WindowDC dc = GetDC(window);
    const Time start = clock.now;
    RunEffect(effect, picture.dc, width, height, *dc, 0, 0, speed);
    return std::chrono::duration<double, std::micro>(clock.now - start).count();
  }

  AreaWindow& windowOf(int width, int height) {
    for (AreaWindow* window : windows)
      if (window->host()->size() == QSize(width, height)) return *window;
    auto* window = new AreaWindow(width, height);
    windows.push_back(window);
    EXPECT_TRUE(app.MakeWindow(window));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window->host()));
    EXPECT_EQ(window->host()->size(), QSize(width, height));
    return *window;
  }

  TApplication app{"test", "", SW_SHOWNORMAL};
  SteppedClock clock;
  std::vector<AreaWindow*> windows;
};

// Each charge is rounded to the clock's nanoseconds.
constexpr double ROUNDING = 100;

}  // namespace

// Charges worked out by hand from the cost model: a call and its rows for every copy, and the pixels each
// step changes, counted at most as the reference area's share of a larger window.
TEST(EffectCharge, FollowsTheCostModel) {
  const double column480 = DrawingCost::PER_CALL + 480 * DrawingCost::PER_ROW;
  const double column600 = DrawingCost::PER_CALL + 600 * DrawingCost::PER_ROW;
  const struct {
    int effect, width, height;
    double charge;
  } CASES[] = {
      {0, 640, 480, column480},  // one copy and no yield: no pixels charged
      {1, 640, 480, 1000 * (column480 + 480 * DrawingCost::PER_CHANGED_PIXEL)},
      {12, 640, 480, 16 * (25 * column480 + 25 * 2 * 480 * DrawingCost::PER_CHANGED_PIXEL)},
      {1, 800, 600, 800 * (column600 + 600 * DrawingCost::PER_CHANGED_PIXEL * (640.0 * 480) / (800 * 600))},
      {37, 640, 480, 0},
  };
  for (const auto& c : CASES)
    EXPECT_NEAR(EffectCharge(c.effect, c.width, c.height, 150), c.charge, 1e-3)
        << "effect " << c.effect << " on " << c.width << " x " << c.height;
}

// On an area smaller than 640 x 480 in either dimension an effect lasts as long as its charges, but never
// longer than the same effect at the same speed on 640 x 480; on 640 x 480 and larger areas it lasts
// exactly as long as its charges.
TEST_F(PacedEffects, NoEffectOnASmallAreaOutlastsItsRunOn640x480) {
  const struct { int width, height; } SIZES[] = {{16, 12}, {64, 48}, {480, 640}, {700, 100}, {640, 480}, {800, 600}};
  constexpr int EFFECTS[] = {1, 3, 9, 12, 16, 18, 28, 29, 30, 35};
  for (uint16_t speed : {uint16_t{150}, uint16_t{250}})
    for (int effect : EFFECTS) {
      SCOPED_TRACE("effect " + std::to_string(effect) + " at speed " + std::to_string(speed));
      const double scale = DrawingCost::ScaleForSpeed(speed);
      const double on640x480 = pacedMicroseconds(effect, 640, 480, speed);
      const double reference = scale * EffectCharge(effect, 640, 480, speed);
      EXPECT_NEAR(on640x480, reference, ROUNDING);
      for (const auto& size : SIZES) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const double paced = pacedMicroseconds(effect, size.width, size.height, speed);
        const double own = scale * EffectCharge(effect, size.width, size.height, speed);
        if (size.width >= 640 && size.height >= 480) {
          EXPECT_NEAR(paced, own, ROUNDING);
        } else {
          EXPECT_NEAR(paced, std::min(own, reference), ROUNDING);
          EXPECT_LE(paced, on640x480 + ROUNDING);
        }
      }
    }
}

// Stepped by a driver, as the program's loop steps it, an effect waits for nothing within a step: its
// charged time passes between the steps, in the driver's rests, where the frames are presented, and the
// effect lasts exactly as long as when it runs at once.
TEST_F(PacedEffects, ASteppedEffectWaitsOnlyBetweenItsStepsAndLastsAsLong) {
  for (int effect : {1, 12, 29}) {
    SCOPED_TRACE("effect " + std::to_string(effect));
    const double atOnce = pacedMicroseconds(effect, 640, 480, 150);
    MemoryPicture picture(640, 480);
    WindowDC dc = GetDC(windowOf(640, 480));
    const Time start = clock.now;
    const int sleeps = clock.sleeps;
    int rests = 0;
    for (Steps<> steps = EffectSteps(effect, picture.dc, 640, 480, *dc, 0, 0, 150); !steps.Done();) {
      steps.Resume();
      for (EffectPacing* pacing = steps.PacedBy(); pacing && !pacing->Due(); ++rests) {
        clock.now = pacing->WakeTime();
        pacing->PresentFrame();
      }
    }
    EXPECT_EQ(clock.sleeps, sleeps);
    EXPECT_GT(rests, 0);
    const std::chrono::duration<double, std::micro> stepped = clock.now - start;
    EXPECT_NEAR(stepped.count(), atOnce, ROUNDING);
  }
}

// The case the limit is for: the small steps of a small area would run for minutes.
TEST(EffectChargeLimit, CutsMultipleZoomInOnSmallAreas) {
  constexpr int MULTIPLE_ZOOM_IN = 29;
  const double on640x480 = EffectCharge(MULTIPLE_ZOOM_IN, 640, 480, 150);
  EXPECT_GT(EffectCharge(MULTIPLE_ZOOM_IN, 16, 12, 150), 100 * on640x480);
  EXPECT_GT(EffectCharge(MULTIPLE_ZOOM_IN, 64, 48, 150), 10 * on640x480);
  for (const auto& [width, height] : {std::pair{16, 12}, std::pair{639, 480}, std::pair{640, 479}})
    EXPECT_EQ(EffectChargeLimit(MULTIPLE_ZOOM_IN, width, height, 150), on640x480) << width << " x " << height;
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1920, 1080}})
    EXPECT_EQ(EffectChargeLimit(MULTIPLE_ZOOM_IN, width, height, 150), INFINITY) << width << " x " << height;
}
