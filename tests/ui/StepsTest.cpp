/*
 * Checks the Steps coroutines: an inner one that suspends at the end of each step halts the whole
 * chain awaiting it, and its result comes back to the awaiting one. Held objects write to a shared
 * trace when destroyed, which shows when each coroutine's locals are released, both on a normal
 * end and when it is dropped midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EffectPacer.h"
#include "platform/ui/Steps.h"

namespace {

using Trace = std::vector<std::string>;

// Notes in the trace when it goes.
struct Held {
  // A reference, so the trace must outlive the coroutines that write to it.
  Trace& trace;
  std::string name;
  Held(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { trace.push_back("~" + name); }
};

Steps<int> inner(Trace& trace, int steps) {
  const Held held(trace, "inner");
  for (int step = 0; step < steps; ++step) {
    trace.push_back("step");
    co_await StepEnd(nullptr);
  }
  co_return steps * 10;
}

Steps<> outer(Trace& trace) {
  const Held held(trace, "outer");
  const int given = co_await inner(trace, 2);
  trace.push_back("gave " + std::to_string(given));
  // With no steps this await never suspends, so the third resume runs straight through it: it logs
  // "~inner", "gave 20" (2 * 10), "~inner", and stops at the "step" of the last await.
  co_await inner(trace, 0);
  co_await inner(trace, 1);
}

TEST(Steps, ASuspensionInTheInnermostSuspendsTheChainAndResultsComeBack) {
  Trace trace;
  Steps<> steps = outer(trace);
  EXPECT_TRUE(trace.empty()) << "nothing runs before the first resume";
  const std::vector<Trace> after = {
      {"step"},
      {"step", "step"},
      {"step", "step", "~inner", "gave 20", "~inner", "step"},
      {"step", "step", "~inner", "gave 20", "~inner", "step", "~inner", "~outer"},
  };
  for (const Trace& expected : after) {
    ASSERT_FALSE(steps.Done());
    steps.Resume();
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(steps.PacedBy(), nullptr);
  }
  EXPECT_TRUE(steps.Done());
  EXPECT_EQ(RunSteps(inner(trace, 3)), 30);
}

TEST(Steps, DestroyedMidwayTheyReleaseWhatTheyHoldInnermostFirst) {
  Trace trace;
  {
    Steps<> steps = outer(trace);
    steps.Resume();
  }
  EXPECT_EQ(trace, (Trace{"step", "~inner", "~outer"}));
  trace.clear();
  { Steps<> never = outer(trace); }
  EXPECT_TRUE(trace.empty()) << "steps never resumed hold nothing";
}

}  // namespace
