/*
 * Checks when a window's handlers run while parts of the event queue are held back. The fixture
 * shows a recording window and empties its log; each test then queues posted messages, key or
 * mouse events, or synthetic input, and asks the peeks what is waiting. Where delivery matters,
 * the test pumps Qt's event loop inside a ShowStepScope, ModalLoopScope or WindowInputHold and
 * again after it has ended. The log after the first pump shows what got through, and after the
 * second what was kept and in which order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/Message.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PostedEvent.h"

namespace {

// A window that writes down every input event and posted message it is handed.
class RecordingWidget : public QWidget {
 public:
  std::vector<std::string> seen;

 protected:
  // Logs the event before QWidget handles it, so the record shows arrival at the widget, whatever
  // the base class then does with it.
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: seen.push_back("key " + static_cast<QKeyEvent*>(event)->text().toStdString()); break;
      case QEvent::MouseButtonPress: seen.push_back("click"); break;
      default:
        // The type has to match before the cast to PostedEvent. An alternative other than Close is
        // logged as a posted call.
        if (event->type() == PostedEvent::kind()) {
          const bool close = std::holds_alternative<Close>(static_cast<PostedEvent*>(event)->event());
          seen.push_back(close ? "posted close" : "posted call");
        }
    }
    return QWidget::event(event);
  }
};

// Qt's queue owns the event from here on and deletes it after delivery, hence the bare new.
void post(QObject* receiver, Event event) { QCoreApplication::postEvent(receiver, new PostedEvent(std::move(event))); }

// Input queued behind what is already waiting, as the window system delivers it to a window.
void queueKey(QWidget& window, char key) {
  // Aimed at the QWindow, not the widget, so the key takes the route of real input, through the
  // window object to the widget. windowHandle() is null until the native window exists, so the
  // window must have been shown first.
  QCoreApplication::postEvent(window.windowHandle(),
                              new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key))));
}

void queueClick(QWidget& window, Qt::MouseButton button) {
  const QPointF at(10, 10);
  QCoreApplication::postEvent(
      window.windowHandle(),
      new QMouseEvent(QEvent::MouseButtonPress, at, window.mapToGlobal(at), button, button, Qt::NoModifier));
}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Showing a window brings events of its own. They are pumped out and the log cleared, so that
    // a test compares only what it queued itself.
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    window.seen.clear();
  }
  void TearDown() override { ClearSyntheticInput(); }

  RecordingWidget window;
};

TEST_F(MessageQueueTest, InputAndPostedMessagesDuringAStepWaitUntilItEndsInOrder) {
  {
    ShowStepScope step;
    // Posted messages and input are interleaved on purpose: two separate queues, one drained after
    // the other, would give a different order from the one expected below.
    post(&window, PostedCall{});
    queueKey(window, 'a');
    queueClick(window, Qt::LeftButton);
    post(&window, Close{});
    queueKey(window, 'b');
    EXPECT_TRUE(KeyInputWaiting());
    EXPECT_TRUE(MouseInputWaiting());
    QCoreApplication::processEvents();
    // The failure text calls front() on the log, which is sound because gtest evaluates it only
    // when the check fails, that is, when the log has an entry.
    EXPECT_TRUE(window.seen.empty()) << "a handler ran inside the step: " << window.seen.front();
  }
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"posted call", "key a", "click", "posted close", "key b"};
  EXPECT_EQ(window.seen, expected);
}

TEST_F(MessageQueueTest, HeldWindowSystemInputReachesTheWidgetAfterTheStep) {
  {
    ShowStepScope step;
    // The click is a press and a release; the widget logs presses alone, so one "click" is
    // expected.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(PeekMessage(WM_LBUTTONDOWN, WM_LBUTTONDOWN));
    EXPECT_TRUE(window.seen.empty());
  }
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"click"};
  EXPECT_EQ(window.seen, expected);
}

TEST_F(MessageQueueTest, PeeksAnswerByRangeAndNeverDispatch) {
  EXPECT_FALSE(KeyInputWaiting()) << "nothing is waiting yet";
  post(&window, PostedCall{});
  EXPECT_FALSE(KeyInputWaiting());
  // A range of 0 to 0 sets no filter, so the posted call counts here although it is not key input.
  EXPECT_TRUE(PeekMessage(0, 0)) << "the posted message is waiting";
  queueClick(window, Qt::RightButton);
  EXPECT_FALSE(KeyInputWaiting());
  EXPECT_TRUE(MouseInputWaiting());
  EXPECT_TRUE(window.seen.empty()) << "a peek dispatched " << window.seen.front();
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"posted call", "click"};
  EXPECT_EQ(window.seen, expected);
  EXPECT_FALSE(MouseInputWaiting()) << "delivered input is no longer waiting";
}

TEST_F(MessageQueueTest, AModalLoopInsideAStepGetsItsInputAndItsOwnMessagesOnly) {
  QDialog box;
  RecordingWidget* inBox = new RecordingWidget;
  // The box owns the inner widget from here and deletes it at the end of the test, so the bare
  // pointer stays valid for the checks after the scopes.
  inBox->setParent(&box);
  box.setWindowModality(Qt::ApplicationModal);
  {
    ShowStepScope step;
    {
      // Nested in the step, this scope lets the box's events through the pump below. The Close for
      // the window outside the box stays queued, even though it is posted before that pump.
      ModalLoopScope modal;
      box.show();
      QCoreApplication::postEvent(inBox, new QKeyEvent(QEvent::KeyPress, 'm', Qt::NoModifier, "m"));
      post(inBox, PostedCall{});
      post(&window, Close{});
      QCoreApplication::processEvents();
      box.hide();
    }
    // With the modal scope ended the step holds again. The key joins the queue behind the Close
    // kept from the modal loop, which gives "posted close", "key h" at the end.
    queueKey(window, 'h');
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.seen.empty());
    EXPECT_EQ(inBox->seen, (std::vector<std::string>{"key m", "posted call"}));
    EXPECT_TRUE(KeyInputWaiting());
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window.seen, (std::vector<std::string>{"posted close", "key h"}));
}

TEST_F(MessageQueueTest, AYieldInsideAModalLoopHoldsAgainAndGivesBackToTheLoop) {
  QDialog box;
  RecordingWidget* inBox = new RecordingWidget;
  inBox->setParent(&box);
  box.setWindowModality(Qt::ApplicationModal);
  ModalLoopScope modal;
  box.show();
  post(inBox, PostedCall{});
  // The peek must find the call without running it, even in a modal loop that delivers such
  // messages; the pump after it then delivers the call.
  EXPECT_TRUE(PeekMessage(WM_USER, WM_USER)) << "a yield of the box's own handler";
  EXPECT_TRUE(inBox->seen.empty()) << "a handler ran inside the yield";
  QCoreApplication::processEvents();
  EXPECT_EQ(inBox->seen, (std::vector<std::string>{"posted call"}));
  box.hide();
}

TEST_F(MessageQueueTest, SyntheticInputIsSeenByRangeUntilCleared) {
  // No Qt event is posted here: the peeks report the synthetic key until it is cleared, which is
  // why TearDown clears it too, so that nothing carries over to the next test.
  QueueSyntheticInput(SyntheticInput::KeyPress);
  EXPECT_TRUE(KeyInputWaiting());
  EXPECT_FALSE(MouseInputWaiting());
  ClearSyntheticInput();
  EXPECT_FALSE(KeyInputWaiting());
}

}  // namespace

// A hold keeps one window's input and posted messages until it ends, in their order, but lets a
// posted close through and leaves other windows alone.
TEST_F(MessageQueueTest, AWindowsHoldKeepsItsInputButNotACloseNorOtherWindowsInput) {
  RecordingWidget other;
  other.resize(100, 50);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QCoreApplication::processEvents();
  other.seen.clear();
  {
    // Of the four events for this window only the Close passes, overtaking the key and the call.
    // The other three arrive after the scope in the order they were queued.
    const WindowInputHold hold(window);
    queueKey(window, 'a');
    post(&window, PostedCall{});
    post(&window, Close{});
    queueClick(window, Qt::LeftButton);
    queueKey(other, 'z');
    QCoreApplication::processEvents();
    EXPECT_EQ(window.seen, (std::vector<std::string>{"posted close"}));
    EXPECT_EQ(other.seen, (std::vector<std::string>{"key z"}));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window.seen, (std::vector<std::string>{"posted close", "key a", "posted call", "click"}));
}
