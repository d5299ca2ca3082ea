#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/DisplayWindowTable.h"
#include "app/SaverApplication.h"
#include "platform/ui/Window.h"

namespace {

// A window that tells which slot it stands in each time it is stepped.
class SlotWindow : public TWindow {
 public:
  SlotWindow(int slot, std::vector<int>& steps) : TWindow(nullptr, ""), slot_(slot), steps_(steps) {}
  void IdleStep() override { steps_.push_back(slot_); }

 private:
  int slot_;
  std::vector<int>& steps_;
};

class IdleActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DisplayWindowTable.fill(nullptr);
    app.InteractiveMode = true;
  }
  void TearDown() override {
    for (TWindow*& slot : DisplayWindowTable) {
      delete slot;
      slot = nullptr;
    }
  }

  void open(int slot) { DisplayWindowTable[slot] = new SlotWindow(slot, steps); }
  void close(int slot) {
    delete DisplayWindowTable[slot];
    DisplayWindowTable[slot] = nullptr;
  }
  // Idle calls make one table service in every 201.
  void services(int count) {
    for (int i = 0; i < 201 * count; ++i) app.IdleAction();
  }

  TSaverApplication app{"test", "", 0};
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
  app.TheSaverWindow = new SlotWindow(-1, steps);
  open(2);
  for (int i = 0; i < 201; ++i) app.IdleAction();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), -1), 201);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 2), 1);
  delete app.TheSaverWindow;
  app.TheSaverWindow = nullptr;
}

TEST(DisplayWindowTableTest, TheSearchStartsAfterTheCursorAndWraps) {
  DisplayWindowSlots table{};
  TWindow window(nullptr, "");
  table[1] = table[6] = &window;
  EXPECT_EQ(NextOccupiedSlot(table, -1), 1);
  EXPECT_EQ(NextOccupiedSlot(table, 1), 6);
  EXPECT_EQ(NextOccupiedSlot(table, 6), 1);
  EXPECT_EQ(NextOccupiedSlot(table, 7), 1);
  table[1] = nullptr;
  EXPECT_EQ(NextOccupiedSlot(table, 6), 6) << "the slot served last is examined last";
  table[6] = nullptr;
  EXPECT_EQ(NextOccupiedSlot(table, 6), -1);
}

}  // namespace
