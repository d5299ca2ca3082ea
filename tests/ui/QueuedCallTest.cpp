/*
 * Checks that calls posted through a QueuedPostTarget, from the main thread or a worker, run on
 * the main thread in the order they were posted. A listener window hands out closures that note
 * their number and thread; the tests post them, join the worker, pump the event loop and compare
 * the notes. They also cover calls posted after the window has gone and calls held by a show step.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/QueuedCall.h"
#include "platform/ui/Window.h"

namespace {

class Listener : public TWindow {
 public:
  Listener() : TWindow(nullptr, "listener") { Attr.Style = WS_POPUP; }
  // A report posted to the window, written down where it runs.
  std::function<void()> report(unsigned number) {
    // The closure keeps a bare pointer to the window, so it may run only while the window lives.
    // Once onMainThread turns false it stays false, so one stray call is enough to fail the test.
    return [this, number] {
      heard.push_back(number);
      onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    };
  }
  std::vector<unsigned> heard;
  bool onMainThread = true;
  const std::thread::id mainThread = std::this_thread::get_id();
};

void handlePosted() {
  // The second pass handles what the first one may have queued in turn.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

TEST(QueuedCall, CallsPostedFromAnotherThreadRunOnTheMainThreadInOrder) {
  TApplication app{"test", "", SW_SHOWNORMAL};
  auto* window = new Listener();
  ASSERT_TRUE(app.MakeWindow(window));
  const QueuedPostTarget target(*window);
  std::thread worker([&target, window] {
    for (unsigned i = 1; i <= 50; ++i) target.Post(window->report(i));
  });
  // Joining first means all 50 calls are queued and the worker no longer runs, so the log can be
  // read without a lock.
  worker.join();
  EXPECT_TRUE(window->heard.empty()) << "nothing runs on the worker";
  handlePosted();
  std::vector<unsigned> expected;
  for (unsigned i = 1; i <= 50; ++i) expected.push_back(i);
  EXPECT_EQ(window->heard, expected);
  EXPECT_TRUE(window->onMainThread);

  window->ShutDownWindow();
  // processEvents does not handle deferred deletes here, so they are sent explicitly, to have the
  // window gone before the late post.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<unsigned> late;
  std::thread afterwards([&target, &late] { target.Post([&late] { late.push_back(99); }); });
  afterwards.join();
  handlePosted();
  EXPECT_TRUE(late.empty()) << "the window has gone: nobody to run it";
}

// A call keeps the window's queue: after the events posted before it, held while a show step
// runs.
TEST(QueuedCall, CallsWaitForTheShowStepInTheirTurn) {
  TApplication app{"test", "", SW_SHOWNORMAL};
  auto* window = new Listener();
  ASSERT_TRUE(app.MakeWindow(window));
  const QueuedPostTarget target(*window);
  {
    ShowStepScope step;
    window->Post(PostedCall{window->report(1)});
    target.Post(window->report(2));
    std::thread worker([&target, window] { target.Post(window->report(3)); });
    // The join before the pump fixes the order: call 3 is queued behind 1 and 2.
    worker.join();
    handlePosted();
    EXPECT_TRUE(window->heard.empty()) << "held by the step";
  }
  handlePosted();
  EXPECT_EQ(window->heard, (std::vector<unsigned>{1, 2, 3}));
  window->ShutDownWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
