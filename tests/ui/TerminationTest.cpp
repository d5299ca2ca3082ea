#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <string>
#include <vector>

#include "platform/ui/Termination.h"

namespace {

TEST(TerminationTest, ARequestDuringAModalBoxDismissesItThenReachesTheHandler) {
  std::vector<std::string> order;
  OnTerminationRequest([&] { order.push_back("handler"); });
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QMessageBox box(QMessageBox::Information, "Box", "Waiting");
  box.exec();
  order.push_back("box ended");
  for (int turn = 0; turn < 100 && order.size() < 2; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"box ended", "handler"}));
  OnTerminationRequest({});
}

}  // namespace
