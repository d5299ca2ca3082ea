#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/QueuedCall.h"
#include "platform/ui/Window.h"

namespace {

constexpr unsigned kReport = WM_USER + 7;

class Listener : public TWindow {
 public:
  Listener() : TWindow(nullptr, "listener") {
    Attr.Style = WS_POPUP;
    Respond(kReport, [this](TMessage& message) {
      heard.push_back(message.WParam);
      onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    });
  }
  std::vector<unsigned> heard;
  bool onMainThread = true;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST(QueuedCall, MessagesPostedFromAnotherThreadArriveOnTheMainThreadInOrder) {
  TApplication app{"test", "", SW_SHOWNORMAL};
  auto* window = new Listener();
  ASSERT_TRUE(app.MakeWindow(window));
  const QueuedPostTarget target(*window);
  std::thread worker([&target] {
    for (unsigned i = 1; i <= 50; ++i) target.Post(kReport, i, 0);
  });
  worker.join();
  EXPECT_TRUE(window->heard.empty()) << "nothing runs on the worker";
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  std::vector<unsigned> expected;
  for (unsigned i = 1; i <= 50; ++i) expected.push_back(i);
  EXPECT_EQ(window->heard, expected);
  EXPECT_TRUE(window->onMainThread);

  window->ShutDownWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::thread late([&target] { target.Post(kReport, 99, 0); });
  late.join();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace
