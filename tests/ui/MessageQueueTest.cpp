#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/MessageQueue.h"
#include "platform/ui/PostedMessage.h"

namespace {

// A window that writes down every input event and posted message it is handed.
class RecordingWidget : public QWidget {
 public:
  std::vector<std::string> seen;

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: seen.push_back("key " + static_cast<QKeyEvent*>(event)->text().toStdString()); break;
      case QEvent::MouseButtonPress: seen.push_back("click"); break;
      default:
        if (event->type() == PostedMessageEvent::kind())
          seen.push_back("posted " + std::to_string(static_cast<PostedMessageEvent*>(event)->message().Message));
    }
    return QWidget::event(event);
  }
};

void post(QObject* receiver, unsigned message) {
  QCoreApplication::postEvent(receiver, new PostedMessageEvent({message}));
}

// Input queued behind what is already waiting, as the window system delivers it to a window.
void queueKey(QWidget& window, char key) {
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
    post(&window, WM_USER);
    queueKey(window, 'a');
    queueClick(window, Qt::LeftButton);
    post(&window, WM_CLOSE);
    queueKey(window, 'b');
    EXPECT_TRUE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
    EXPECT_TRUE(PeekMessage(WM_MOUSEFIRST, WM_MOUSELAST));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.seen.empty()) << "a handler ran inside the step: " << window.seen.front();
  }
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"posted 1024", "key a", "click", "posted 16", "key b"};
  EXPECT_EQ(window.seen, expected);
}

TEST_F(MessageQueueTest, HeldWindowSystemInputReachesTheWidgetAfterTheStep) {
  {
    ShowStepScope step;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(PeekMessage(WM_LBUTTONDOWN, WM_LBUTTONDOWN));
    EXPECT_TRUE(window.seen.empty());
  }
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"click"};
  EXPECT_EQ(window.seen, expected);
}

TEST_F(MessageQueueTest, PeeksAnswerByRangeAndNeverDispatch) {
  EXPECT_FALSE(PeekMessage(WM_KEYFIRST, WM_KEYLAST)) << "nothing is waiting yet";
  post(&window, WM_USER);
  EXPECT_FALSE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
  EXPECT_TRUE(PeekMessage(0, 0)) << "the posted message is waiting";
  queueClick(window, Qt::RightButton);
  EXPECT_FALSE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
  EXPECT_TRUE(PeekMessage(WM_MOUSEFIRST, WM_MOUSELAST));
  EXPECT_TRUE(window.seen.empty()) << "a peek dispatched " << window.seen.front();
  QCoreApplication::processEvents();
  const std::vector<std::string> expected{"posted 1024", "click"};
  EXPECT_EQ(window.seen, expected);
  EXPECT_FALSE(PeekMessage(WM_MOUSEFIRST, WM_MOUSELAST)) << "delivered input is no longer waiting";
}

TEST_F(MessageQueueTest, AModalLoopInsideAStepGetsItsInputAndItsOwnMessagesOnly) {
  QDialog box;
  RecordingWidget* inBox = new RecordingWidget;
  inBox->setParent(&box);
  box.setWindowModality(Qt::ApplicationModal);
  {
    ShowStepScope step;
    {
      ModalLoopScope modal;
      box.show();
      QCoreApplication::postEvent(inBox, new QKeyEvent(QEvent::KeyPress, 'm', Qt::NoModifier, "m"));
      post(inBox, WM_USER);
      post(&window, WM_CLOSE);
      QCoreApplication::processEvents();
      box.hide();
    }
    queueKey(window, 'h');
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.seen.empty());
    EXPECT_EQ(inBox->seen, (std::vector<std::string>{"key m", "posted 1024"}));
    EXPECT_TRUE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window.seen, (std::vector<std::string>{"posted 16", "key h"}));
}

TEST_F(MessageQueueTest, AYieldInsideAModalLoopHoldsAgainAndGivesBackToTheLoop) {
  QDialog box;
  RecordingWidget* inBox = new RecordingWidget;
  inBox->setParent(&box);
  box.setWindowModality(Qt::ApplicationModal);
  ModalLoopScope modal;
  box.show();
  post(inBox, WM_USER);
  EXPECT_TRUE(PeekMessage(WM_USER, WM_USER)) << "a yield of the box's own handler";
  EXPECT_TRUE(inBox->seen.empty()) << "a handler ran inside the yield";
  QCoreApplication::processEvents();
  EXPECT_EQ(inBox->seen, (std::vector<std::string>{"posted 1024"}));
  box.hide();
}

TEST_F(MessageQueueTest, SyntheticInputIsSeenByRangeUntilCleared) {
  QueueSyntheticInput(WM_KEYDOWN);
  EXPECT_TRUE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
  EXPECT_FALSE(PeekMessage(WM_MOUSEFIRST, WM_MOUSELAST));
  ClearSyntheticInput();
  EXPECT_FALSE(PeekMessage(WM_KEYFIRST, WM_KEYLAST));
}

}  // namespace
