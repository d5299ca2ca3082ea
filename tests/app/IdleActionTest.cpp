/*
 * Drives IdleAction by hand and records which windows it steps, in what order, and when the event
 * loop may wait. Fake windows log their slot into a shared vector and report their quiet time to
 * the application, from which the tests read it back with TakeIdleQuiet. The last test checks the
 * slot search by itself, without an application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/SaverApplication.h"
#include "platform/ui/Window.h"
#include "windows/DisplayWindowTable.h"

namespace {

// A window that tells which slot it stands in each time it is stepped, and reports that it
// has nothing to do before `quiet` when that is set; `inTransition` makes it a window in the
// middle of a transition.
class SlotWindow : public TWindow {
 public:
  SlotWindow(int slot, std::vector<int>& steps) : TWindow(nullptr, ""), slot_(slot), steps_(steps) {}
  bool TransitionInProgress() const override { return inTransition; }
  bool inTransition = false;
  void IdleStep() override {
    steps_.push_back(slot_);
    if (!quiet) return;
    if (quiet->tick)
      GetApplication()->NoIdleWorkUntil(*quiet->tick);
    else
      GetApplication()->NoIdleWorkBeforeAnEvent();
  }
  // Unset means busy, so no report is made; set without a tick means waiting for an event; set
  // with a tick means nothing to do until then.
  std::optional<IdleQuiet> quiet;

 private:
  int slot_;
  std::vector<int>& steps_;
};

class IdleActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown deletes whatever the slots hold, so they have to start out null.
    app.Shows.table.fill(nullptr);
    // Keeps the saver window out of the calls; the test of the saver turns this off.
    app.InteractiveMode = true;
  }
  void TearDown() override {
    for (TWindow*& slot : app.Shows.table) {
      delete slot;
      slot = nullptr;
    }
  }

  SlotWindow* open(int slot) {
    // The table slot owns the window until close or TearDown deletes it.
    auto* window = new SlotWindow(slot, steps);
    app.Shows.table[slot] = window;
    return window;
  }
  void close(int slot) {
    delete app.Shows.table[slot];
    app.Shows.table[slot] = nullptr;
  }
  // Idle calls make one table service in every 201.
  void services(int count) {
    // Any 201 calls in a row contain exactly one service, so a single extra call before this does
    // not change the number served.
    for (int i = 0; i < 201 * count; ++i) app.IdleAction();
  }

  TSaverApplication app{"test", "", 0};
  // The windows keep a reference to this vector; TearDown deletes those in the table before it is
  // destroyed.
  std::vector<int> steps;
};

TEST_F(IdleActionTest, OneCallInEvery201ServesTheTable) {
  open(3);
  for (int i = 0; i < 200; ++i) app.IdleAction();
  EXPECT_TRUE(steps.empty());
  app.IdleAction();
  EXPECT_EQ(steps, (std::vector<int>{3}));
  EXPECT_EQ(app.IdleCount, 0);
}

// Two services: one falls on the window in its transition, which then steps once in that call too.
TEST_F(IdleActionTest, AWindowInATransitionStepsOnEveryCallAndTheOthersWaitForTheirService) {
  open(2);
  open(5)->inTransition = true;
  services(2);
  // Out of 402 calls, stepping twice in the call that serves slot 5 would give 403.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 5), 2 * 201);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 2), 1);
}

TEST_F(IdleActionTest, ALoneWindowIsServedEveryTime) {
  open(3);
  services(3);
  EXPECT_EQ(steps, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(app.TableCursor, 3);
}

TEST_F(IdleActionTest, WindowsTakeTurnsInSlotOrderAndAClosedOneDropsOut) {
  open(0);
  open(5);
  services(4);
  // Slot 5 comes first because the search begins after the cursor, here at slot 0.
  EXPECT_EQ(steps, (std::vector<int>{5, 0, 5, 0}));
  close(5);
  steps.clear();
  services(3);
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 0}));
}

TEST_F(IdleActionTest, AnEmptyTableServesNothingAndKeepsTheCursor) {
  app.TableCursor = 6;
  services(2);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(app.TableCursor, 6);
}

TEST_F(IdleActionTest, TheSaverStepsOnEveryCallBesideTheTableService) {
  app.InteractiveMode = false;
  // This window stands outside the table, so TearDown does not reach it and the test deletes it
  // itself.
  app.TheSaverWindow = new SlotWindow(-1, steps);
  open(2);
  for (int i = 0; i < 201; ++i) app.IdleAction();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), -1), 201);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 2), 1);
  delete app.TheSaverWindow;
  app.TheSaverWindow = nullptr;
}

TEST_F(IdleActionTest, TheLoopMayWaitOnlyWhenEveryOpenWindowHasNothingToDo) {
  EXPECT_FALSE(app.TakeIdleQuiet()) << "nothing called yet";
  app.IdleAction();
  EXPECT_EQ(app.TakeIdleQuiet(), IdleQuiet{}) << "no window open: nothing until an event";

  SlotWindow* waiting = open(1);
  SlotWindow* busy = open(4);
  waiting->quiet = IdleQuiet{5000};
  // Serves slot 1 only, so slot 4 has made no report yet.
  services(1);
  EXPECT_FALSE(app.TakeIdleQuiet()) << "window 4 has not been asked yet";
  services(1);
  EXPECT_FALSE(app.TakeIdleQuiet()) << "window 4 is busy";
  busy->quiet = IdleQuiet{4000};
  // Both windows are served again, 1 and then 4, and the earlier of 5000 and 4000 stands.
  services(2);
  EXPECT_EQ(steps, (std::vector<int>{1, 4, 1, 4}));
  EXPECT_EQ(app.TakeIdleQuiet(), IdleQuiet{4000}) << "the earliest report holds between services";
  app.IdleAction();
  EXPECT_EQ(app.TakeIdleQuiet(), IdleQuiet{4000});
  app.EventsHandled();
  // One call is short of a service, so no window has renewed its report since the events were
  // handled.
  app.IdleAction();
  EXPECT_FALSE(app.TakeIdleQuiet()) << "an event may have given a window work";
}

TEST_F(IdleActionTest, TheSoonestDeadlineDecidesAndAWindowWaitingForInputChangesNothing) {
  const IdleQuiet input{};
  const struct {
    std::vector<IdleQuiet> reports;  // slots 0, 1, 2 …
    IdleQuiet wait;
  } cases[] = {
      {{input, IdleQuiet{4000}}, IdleQuiet{4000}},
      {{IdleQuiet{4000}, input}, IdleQuiet{4000}},
      {{input, IdleQuiet{9000}, input, IdleQuiet{4000}}, IdleQuiet{4000}},
      {{input, input}, input},
      {{IdleQuiet{0xFFFFFF00u}, input, IdleQuiet{0x100}}, IdleQuiet{0xFFFFFF00u}},  // across the wrap
      {{IdleQuiet{0x100}, IdleQuiet{0xFFFFFF00u}}, IdleQuiet{0xFFFFFF00u}},
      {{IdleQuiet{UINT32_MAX}, IdleQuiet{5}}, IdleQuiet{UINT32_MAX}},  // the largest tick is a tick
  };
  // Ticks are compared across the 32-bit wrap: 0xFFFFFF00 comes 0x200 ticks before 0x100, so it is
  // the sooner one although the larger number.
  for (const auto& c : cases) {
    for (size_t slot = 0; slot < c.reports.size(); ++slot) open(int(slot))->quiet = c.reports[slot];
    // One service per window, so each has reported once wherever the cursor stood.
    services(int(c.reports.size()));
    EXPECT_EQ(app.TakeIdleQuiet(), c.wait) << c.reports.size() << " windows";
    // Drops the reports of this row, which would otherwise still count in the next.
    app.EventsHandled();
    for (size_t slot = 0; slot < c.reports.size(); ++slot) close(int(slot));
  }
}

TEST(DisplayWindowTableTest, TheSearchStartsAfterTheCursorAndWraps) {
  DisplayWindowSlots table{};
  TWindow window(nullptr, "");
  // One window can fill both slots, since the search looks only at whether a slot is occupied.
  table[1] = table[6] = &window;
  // From -1 the search begins at slot 0.
  EXPECT_EQ(NextOccupiedSlot(table, -1), 1);
  EXPECT_EQ(NextOccupiedSlot(table, 1), 6);
  EXPECT_EQ(NextOccupiedSlot(table, 6), 1);
  EXPECT_EQ(NextOccupiedSlot(table, 7), 1);
  table[1] = nullptr;
  EXPECT_EQ(NextOccupiedSlot(table, 6), 6) << "the slot served last is examined last";
  table[6] = nullptr;
  // With every slot empty the search ends after one round and gives -1.
  EXPECT_EQ(NextOccupiedSlot(table, 6), -1);
}

}  // namespace
