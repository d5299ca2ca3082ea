/*
 * Checks how SIGTERM reaches the registered handler: a first request during a modal box ends the
 * box and then calls the handler, and a second request kills the process.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/Termination.h"

namespace {

TEST(TerminationTest, ARequestDuringAModalBoxDismissesItThenReachesTheHandler) {
  std::vector<std::string> order;
  OnTerminationRequest([&] { order.push_back("handler"); });
  // The timer fires only once exec() runs its loop, so the signal arrives while the box is open.
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QMessageBox box(QMessageBox::Information, "Box", "Waiting");
  box.exec();
  order.push_back("box ended");
  // Bounded, so that a handler that is never called fails the check instead of hanging the test.
  for (int turn = 0; turn < 100 && order.size() < 2; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"box ended", "handler"}));
  OnTerminationRequest({});
}

TEST(TerminationTest, ASecondRequestEndsTheProgramAtOnce) {
  // The threadsafe style runs the death test in a fresh process, so the signals and the flag stay
  // out of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        OnTerminationRequest([] {});
        std::raise(SIGTERM);
        if (!TerminationRequested()) std::_Exit(1);
        std::raise(SIGTERM);
        std::_Exit(2);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_FALSE(TerminationRequested()) << "a request in another process";
}

}  // namespace
