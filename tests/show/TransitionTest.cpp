/*
 * Brings the saver or slide windows into the middle of a transition and checks what input, closing
 * and further idle calls do from there. A test first stores two pictures and one effect through
 * wipedLibrary(), then starts the program and turns its loop by hand until TransitionInProgress()
 * holds. Progress is measured in steps, seen as changes of app->IdleCount, rather than in time.
 */
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/MessageQueue.h"
#include "resources/Dialog5.h"
#include "windows/SaverWindow.h"
#include "windows/SlideWindow.h"

namespace {

constexpr int kNext = 104;
constexpr int kMostTurns = 20000;

// The loop's turns, one RunOnce each, without its rests; a turn makes at most one idle call, in which
// every transition in progress takes one step. Wipe Left to Right takes hundreds of steps.
class TransitionTest : public ShowFixture {
 protected:
  void wipedLibrary() {
    library(0, "Colours", {picture("red.bmp", kRed), picture("green.bmp", kGreen)});
    setting("Setup", "CurrentLibrary", "L0");
    setting("Setup", "Pictures", "1");
    setting("Effects", "SelectedEffects", "1");
    setting("Effects", "EffectSpeed", "150");
  }
  // Turns until `done`; false if it never came.
  bool turnUntil(const std::function<bool()>& done) {
    // The condition is asked before each turn, so one that already holds costs no turn, and once
    // more after the last turn.
    for (int turn = 0; turn < kMostTurns; ++turn) {
      if (done()) return true;
      app->RunOnce();
    }
    return done();
  }
  // Turns until `done`, counting the idle calls (the steps) they made.
  int stepsUntil(const std::function<bool()>& done) {
    int steps = 0;
    for (int turn = 0; turn < kMostTurns && !done(); ++turn) {
      // The count has 16 bits, so it is compared for change only and a wrap still counts as one
      // step.
      const int16_t idleCount = app->IdleCount;
      app->RunOnce();
      steps += app->IdleCount != idleCount;
    }
    // The steps are returned even when the turns ran out, so callers check the condition again
    // themselves.
    return steps;
  }
  TSlideWindow& startShow() {
    startProgram();
    click(mainDialog(), MainDialogControl::Start);
    EXPECT_NE(slide(), nullptr);
    return *slide();
  }
};

TEST_F(TransitionTest, TheSaverEndsAtTheStepAfterTheInputThatEndsIt) {
  wipedLibrary();
  startProgram("/s");
  auto& saver = *static_cast<TSaverWindow*>(app->TheSaverWindow);
  ASSERT_TRUE(turnUntil([&] { return saver.TransitionInProgress(); }));
  QTest::mouseMove(saver.host(), QPoint(saver.StartCursor.x + 120, saver.StartCursor.y));
  EXPECT_LE(stepsUntil([&] { return programEnded(); }), 1);
  EXPECT_TRUE(programEnded());
}

// The close box, and the close that a request to end the program posts to the main window.
TEST_F(TransitionTest, ASlideWindowClosedMidTransitionGoesAtOnce) {
  wipedLibrary();
  const struct {
    const char* how;
    std::function<void(TSlideWindow&)> close;
  } closes[] = {
      {"close box", [](TSlideWindow& show) { show.host()->close(); }},
      {"posted close", [](TSlideWindow& show) { show.Post(Close{}); }},
  };
  for (const auto& c : closes) {
    TSlideWindow& show = startShow();
    ASSERT_TRUE(turnUntil([&] { return show.TransitionInProgress(); })) << c.how;
    // QPointer becomes null when the widget is destroyed, so it can still be asked after the
    // close, when `show` may no longer be used.
    const QPointer<QWidget> host = show.host();
    c.close(show);
    EXPECT_LE(stepsUntil([&] { return openSlides() == 0 && !host; }), 1) << c.how;
    EXPECT_EQ(openSlides(), 0) << c.how;
    EXPECT_TRUE(!host) << c.how;
    // startShow() starts a new program in each round, so the last one goes first.
    app.reset();
    settle();
  }
}

TEST_F(TransitionTest, ASlideWindowsKeyActsOnlyOnceItsTransitionHasEnded) {
  wipedLibrary();
  TSlideWindow& show = startShow();
  ASSERT_TRUE(turnUntil([&] { return show.TransitionInProgress(); }));
  EXPECT_FALSE(control(show, kNext)->isEnabled()) << "grey during the transition";
  QTest::keyClick(show.host(), Qt::Key_P);
  int stepsWaited = 0;
  // Written out instead of using stepsUntil(), because ManualMode has to be checked before every
  // turn.
  for (int turn = 0; turn < kMostTurns && show.TransitionInProgress(); ++turn) {
    EXPECT_FALSE(show.ManualMode);
    const int16_t idleCount = app->IdleCount;
    app->RunOnce();
    stepsWaited += app->IdleCount != idleCount;
  }
  // Shows that the key was held back for many steps, not sent just as the transition was ending.
  EXPECT_GT(stepsWaited, 10);
  EXPECT_LE(stepsUntil([&] { return show.ManualMode; }), 0) << "handled at the next turn";
  EXPECT_TRUE(show.ManualMode);
  EXPECT_TRUE(control(show, kNext)->isEnabled());
}

TEST_F(TransitionTest, EverySlideWindowStepsItsOwnTransitionOnEachIdleCall) {
  wipedLibrary();
  startShow();
  click(mainDialog(), MainDialogControl::Start);
  ASSERT_NE(slide(1), nullptr);
  ASSERT_TRUE(turnUntil([&] { return slide(0)->TransitionInProgress() && slide(1)->TransitionInProgress(); }));
  int yields = 0;
  SetYieldObserver([&] { ++yields; });
  {
    // IdleAction() is called directly, so one idle call falls within the count: two windows, two
    // yields.
    const ShowStepScope step;
    app->IdleAction();
  }
  // The observer refers to the local `yields` and must be gone before the test returns.
  SetYieldObserver(nullptr);
  EXPECT_EQ(yields, 2);
}

}  // namespace
