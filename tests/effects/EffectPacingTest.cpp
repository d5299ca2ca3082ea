#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <vector>

#include "display/effects/RunEffect.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Window.h"
#include "tests/effectcopies/EffectSurfaces.h"

namespace {

class PlainWindow : public TWindow {
 public:
  PlainWindow() : TWindow(nullptr, "effect") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 64;
    Attr.H = 48;
  }
  void onKey(const KeyPress&) override { ++keys; }
  int keys = 0;
  void Paint(DeviceContext&, PAINTSTRUCT&) override {}
};

class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      paints.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
  QRegion painted;
  std::vector<QRegion> paints;
};

class PacingOn {
 public:
  PacingOn() { SetEffectPacing(true); }
  ~PacingOn() { SetEffectPacing(false); }
};

// During an effect the window is presented at most once a frame, so an effect that follows another at
// once has its drawing presented only when it ends.
TEST(EffectPacing, AnEffectIsPresentedByItsEnd) {
  TApplication app("test", "", SW_SHOWNORMAL);
  auto* window = new PlainWindow;
  ASSERT_TRUE(app.MakeWindow(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->host()));
  MemoryPicture picture(64, 48);
  PaintRecorder recorder;
  window->host()->installEventFilter(&recorder);
  {
    const PacingOn pacing;
    WindowDC dc = GetDC(*window);
    RunEffect(0, picture.dc, 64, 48, *dc, 0, 0, 150);
    QCoreApplication::processEvents();
    recorder.painted = QRegion();
    RunEffect(1, picture.dc, 64, 48, *dc, 0, 0, 65535);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(recorder.painted.contains(QRect(0, 0, 64, 48)));
  EXPECT_EQ(window->surface().pixel(63, 47), picture.Value(63, 47));
  delete window;
}

// A copy charged longer than a display frame comes to the screen in bands of whole rows from the top,
// each row once, however many frames its time spans.
TEST(EffectPacing, ALongCopyComesInRowsFromTheTop) {
  TApplication app("test", "", SW_SHOWNORMAL);
  auto* window = new PlainWindow;
  window->Attr.W = 640;
  window->Attr.H = 480;
  ASSERT_TRUE(app.MakeWindow(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->host()));
  QCoreApplication::processEvents();
  MemoryPicture picture(640, 480);
  PaintRecorder recorder;
  window->host()->installEventFilter(&recorder);
  {
    const PacingOn pacing;
    EffectPacing effect(150);
    WindowDC dc = GetDC(*window);
    BitBlt(*dc, 0, 0, 640, 480, picture.dc, 0, 0, SRCCOPY);  // a whole-window step, charged about 46 ms
    YieldToSystem();
    effect.WaitUntilDue();
    effect.Finish();
  }
  QCoreApplication::processEvents();
  int top = 0;
  for (const QRegion& paint : recorder.paints) {
    ASSERT_EQ(paint.rectCount(), 1);
    EXPECT_EQ(paint.boundingRect(), QRect(0, top, 640, paint.boundingRect().height()));
    top = paint.boundingRect().bottom() + 1;
  }
  EXPECT_EQ(top, 480);
  EXPECT_EQ(window->surface().pixel(639, 479), picture.Value(639, 479));
  delete window;
}

// A key pressed while an effect runs in a show step waits until the step ends, and the effect's input
// peeks see it meanwhile.
TEST(EffectPacing, InputDuringAnEffectWaitsForItsEnd) {
  TApplication app("test", "", SW_SHOWNORMAL);
  auto* window = new PlainWindow;
  ASSERT_TRUE(app.MakeWindow(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->host()));
  MemoryPicture picture(64, 48);
  int yields = 0, keysDuringEffect = 0;
  bool seenWaiting = false;
  SetYieldObserver([&] {
    if (++yields == 3)
      QCoreApplication::postEvent(window->host(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    keysDuringEffect += window->keys;
  });
  {
    const ShowStepScope step;
    WindowDC dc = GetDC(*window);
    RunEffect(1, picture.dc, 64, 48, *dc, 0, 0, 150);
    seenWaiting = KeyInputWaiting();
  }
  SetYieldObserver(nullptr);
  EXPECT_GT(yields, 3);
  EXPECT_EQ(keysDuringEffect, 0);
  EXPECT_TRUE(seenWaiting);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->keys, 1);
  delete window;
}

}  // namespace

// Effects whose step count does not fall with the speed must still run at least five times faster at
// speed 250 than at 150, and nearly instantly at the top speed.
TEST(EffectPacing, FasterSpeedsShrinkTheChargesEnough) {
  EXPECT_EQ(DrawingCost::ScaleForSpeed(0), 1);
  EXPECT_EQ(DrawingCost::ScaleForSpeed(150), 1);
  EXPECT_LE(DrawingCost::ScaleForSpeed(250), 0.2);
  EXPECT_LT(DrawingCost::ScaleForSpeed(65535), 1e-6);
}
