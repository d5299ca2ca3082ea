#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Window.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A window with a black class brush that paints a white square at (10, 10) and writes down
// its paints and sizes.
class ProbeWindow : public TWindow {
 public:
  ProbeWindow(bool* deleted = nullptr) : TWindow(nullptr, "probe"), deleted_(deleted) {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    Attr.W = 200;
    Attr.H = 100;
    Respond(WM_SIZE, [this](TMessage& m) { sizes.push_back({m.WParam, LOWORD(m.LParam), HIWORD(m.LParam)}); });
    Respond(WM_USER, [this](TMessage& m) { posted.push_back(m.WParam); });
  }
  ~ProbeWindow() override {
    if (deleted_) *deleted_ = true;
  }

  void GetWindowClass(WNDCLASS& windowClass) override {
    TWindow::GetWindowClass(windowClass);
    windowClass.style |= CS_OWNDC;
    windowClass.background = ClassBrush::Solid(RGB(0, 0, 0));
  }
  void Paint(DeviceContext& dc, PAINTSTRUCT& paintInfo) override {
    paints.push_back(paintInfo.rcPaint);
    PatBlt(dc, 10, 10, 5, 5, WHITENESS);
  }
  bool CanClose() override { return mayClose; }

  struct Size {
    unsigned type, width, height;
    bool operator==(const Size&) const = default;
  };
  std::vector<RECT> paints;
  std::vector<Size> sizes;
  std::vector<unsigned> posted;
  bool mayClose = true;

 private:
  bool* deleted_;
};

uint32_t presented(TWindow& window, int x, int y) { return window.host()->grab().toImage().pixel(x, y) & 0xFFFFFF; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = new ProbeWindow(&deleted);
    ASSERT_TRUE(app.MakeWindow(window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->host()));
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    if (!deleted) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TApplication app{"test", "", SW_SHOWNORMAL};
  bool deleted = false;
  ProbeWindow* window = nullptr;
};

TEST_F(WindowTest, FirstShowPaintsTheWholeClientOverTheClassBackground) {
  ASSERT_EQ(window->paints.size(), 1u);
  EXPECT_EQ(window->paints[0], (RECT{0, 0, 200, 100}));
  EXPECT_EQ(window->surface().pixel(12, 12), kWhite);
  EXPECT_EQ(window->surface().pixel(50, 50), kBlack);
  EXPECT_EQ(presented(*window, 12, 12), kWhite);
  EXPECT_EQ(presented(*window, 50, 50), kBlack);
}

TEST_F(WindowTest, DrawingThroughTheWindowContextIsPresentedWithoutAPaint) {
  {
    WindowDC dc = GetDC(*window);
    ASSERT_TRUE(dc);
    PatBlt(*dc, 40, 40, 20, 20, WHITENESS);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window->paints.size(), 1u);
  EXPECT_EQ(window->surface().pixel(45, 45), kWhite);
  EXPECT_EQ(presented(*window, 45, 45), kWhite);
}

TEST_F(WindowTest, ResizingReportsTheClientSizeRecordsTheOuterSizeAndRepaints) {
  const RECT outer = window->GetWindowRect();
  const int frameWidth = outer.width() - 200, frameHeight = outer.height() - 100;
  window->MoveWindow(20, 20, 300 + frameWidth, 150 + frameHeight, false);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window->sizes.empty());
  EXPECT_EQ(window->sizes.back(), (ProbeWindow::Size{SIZE_RESTORED, 300, 150}));
  EXPECT_EQ(window->Attr.W, 300 + frameWidth);
  EXPECT_EQ(window->Attr.H, 150 + frameHeight);
  ASSERT_EQ(window->paints.size(), 2u);
  EXPECT_EQ(window->paints[1], (RECT{0, 0, 300, 150}));
  EXPECT_EQ(window->surface().width(), 300);
}

TEST_F(WindowTest, RestoringUndoesMinimizingAndMaximizingButNotFullScreen) {
  const struct {
    Qt::WindowStates before;
    int command;
    Qt::WindowStates after;
  } cases[] = {
      {Qt::WindowFullScreen, SW_SHOWNORMAL, Qt::WindowFullScreen},
      {Qt::WindowFullScreen, SW_RESTORE, Qt::WindowFullScreen},
      {Qt::WindowFullScreen | Qt::WindowMinimized, SW_RESTORE, Qt::WindowFullScreen},
      {Qt::WindowMaximized, SW_SHOWNORMAL, Qt::WindowNoState},
      {Qt::WindowMinimized, SW_RESTORE, Qt::WindowNoState},
      {Qt::WindowNoState, SW_SHOWMAXIMIZED, Qt::WindowMaximized},
  };
  for (const auto& c : cases) {
    window->host()->setWindowState(c.before);
    window->ShowWindow(c.command);
    EXPECT_EQ(window->host()->windowState(), c.after) << int(c.before) << " by " << c.command;
    EXPECT_TRUE(window->host()->isVisible());
  }
}

TEST_F(WindowTest, TheSurfaceKeepsItsSizeWhileAContextDrawsIntoIt) {
  WindowDC dc = GetDC(*window);
  window->MoveWindow(0, 0, 120, 60, false);
  EXPECT_EQ(window->surface().width(), 200) << "the context would draw into freed pixels";
  PatBlt(*dc, 0, 0, 200, 100, WHITENESS);
  ReleaseDC(dc);
  EXPECT_EQ(window->surface().width(), window->GetClientRect().width());
  EXPECT_EQ(window->surface().pixel(5, 5), kWhite) << "what was drawn survives the resize";
}

// The window is drawn once, in the memory the system presents it from, at every size.
TEST_F(WindowTest, TheSurfaceIsTheSystemsOwnBufferOfTheWindow) {
  const auto buffer = [&] { return static_cast<const QImage*>(window->host()->backingStore()->paintDevice()); };
  const auto inSystemBuffer = [&] {
    return buffer()->constBits() == reinterpret_cast<const uchar*>(window->surface().row(0)) &&
           buffer()->size() == QSize(window->surface().width(), window->surface().height());
  };
  EXPECT_TRUE(inSystemBuffer());
  {
    WindowDC dc = GetDC(*window);
    window->MoveWindow(0, 0, 260, 130, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSystemBuffer()) << "a context out draws into the buffer the system replaced the old one with";
    EXPECT_TRUE(PatBlt(*dc, 0, 0, 300, 300, WHITENESS));
  }
  QCoreApplication::processEvents();
  ASSERT_TRUE(inSystemBuffer());
  EXPECT_EQ(window->surface().width(), window->GetClientRect().width());
  {
    WindowDC dc = GetDC(*window);
    PatBlt(*dc, 40, 40, 20, 20, WHITENESS);
  }
  EXPECT_EQ(buffer()->pixel(45, 45) & 0xFFFFFF, kWhite);
  EXPECT_EQ(buffer()->pixel(35, 35) & 0xFFFFFF, kBlack);
}

TEST_F(WindowTest, MessagesPostedDuringAStepArriveAfterIt) {
  {
    ShowStepScope step;
    window->PostMessage(WM_USER, 1);
    window->PostMessage(WM_USER, 2);
    EXPECT_TRUE(PeekMessage(WM_USER, WM_USER));
    EXPECT_TRUE(window->posted.empty());
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window->posted, (std::vector<unsigned>{1, 2}));
}

TEST_F(WindowTest, CloseAsksCanCloseThenDeletesTheObject) {
  window->mayClose = false;
  window->CloseWindow();
  EXPECT_FALSE(deleted);
  window->mayClose = true;
  window->PostMessage(WM_CLOSE);
  QCoreApplication::processEvents();
  EXPECT_TRUE(deleted);
}

TEST_F(WindowTest, InputReachesResponsesAsWindowsMessages) {
  std::vector<TMessage> got;
  window->Respond(WM_LBUTTONDOWN, [&](TMessage& m) { got.push_back(m); });
  window->Respond(WM_KEYDOWN, [&](TMessage& m) { got.push_back(m); });
  QTest::mouseClick(window->host(), Qt::LeftButton, {}, QPoint(30, 40));
  QTest::keyClick(window->host(), Qt::Key_Escape);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].LParam, MAKELONG(30, 40));
  EXPECT_EQ(got[1].WParam, VK_ESCAPE);
}

// Each press of a key that types goes on with WM_CHAR, as on Windows; releases type nothing.
TEST_F(WindowTest, AKeyThatTypesSendsItsCharacterAfterTheKeyDown) {
  struct Sent {
    unsigned message, wParam;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> got;
  for (unsigned message : {WM_KEYDOWN, WM_CHAR})
    window->Respond(message, [&got, message](TMessage& m) { got.push_back({message, m.WParam}); });
  const Sent shift{WM_KEYDOWN, VK_SHIFT}, control{WM_KEYDOWN, VK_CONTROL};
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const struct {
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    std::vector<Sent> sent;
  } cases[] = {
      {"q", Qt::Key_Q, "q", {}, {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 'q'}}},
      {"Shift+q", Qt::Key_Q, "Q", Qt::ShiftModifier, {shift, {WM_KEYDOWN, 'Q'}, {WM_CHAR, 'Q'}}},
      {"Ctrl+Q", Qt::Key_Q, "q", Qt::ControlModifier, {control, {WM_KEYDOWN, 'Q'}, {WM_CHAR, 0x11}}},
      {"Ctrl+Shift+W", Qt::Key_W, "W", ctrlShift, {shift, control, {WM_KEYDOWN, 'W'}, {WM_CHAR, 0x17}}},
      {"Ctrl+1", Qt::Key_1, "1", Qt::ControlModifier, {control, {WM_KEYDOWN, '1'}}},
      {"Alt+q", Qt::Key_Q, "q", Qt::AltModifier, {}},  // system keys only
      {"Escape", Qt::Key_Escape, "\x1b", {}, {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 0x1B}}},
      {"F11", Qt::Key_F11, "", {}, {{WM_KEYDOWN, VK_F1 + 10}}},
  };
  for (const auto& c : cases) {
    got.clear();
    QTest::sendKeyEvent(QTest::Click, window->host(), c.key, QString::fromLatin1(c.text), c.modifiers);
    EXPECT_EQ(got, c.sent) << c.name;
  }
}

// A window that erases nothing: its surface starts as the screen under it.
class HollowWindow : public TWindow {
 public:
  HollowWindow(int x, int y) : TWindow(nullptr, "hollow") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = 100;
    Attr.H = 50;
  }
  void GetWindowClass(WNDCLASS& windowClass) override {
    TWindow::GetWindowClass(windowClass);
    windowClass.background = ClassBrush::Hollow();
  }
};

TEST_F(WindowTest, AHollowWindowShowsTheScreenUnderItUntilItDraws) {
  const QPoint client = window->host()->mapToGlobal(QPoint(0, 0));
  auto* hollow = new HollowWindow(client.x() + 5, client.y() + 5);
  ASSERT_TRUE(app.MakeWindow(hollow));
  QCoreApplication::processEvents();
  // The probe's white square at (10, 10) lies at (5, 5) of the hollow window; around it, black.
  EXPECT_EQ(hollow->surface().pixel(7, 7), kWhite);
  EXPECT_EQ(hollow->surface().pixel(30, 30), kBlack);
  delete hollow;
}

TEST_F(WindowTest, LosingActivationReachesTheWindowThroughTheQueue) {
  std::vector<unsigned> activations;
  window->Respond(WM_ACTIVATEAPP, [&](TMessage& m) { activations.push_back(m.WParam); });
  {
    ShowStepScope step;
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    EXPECT_TRUE(activations.empty()) << "a handler ran inside the step";
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, (std::vector<unsigned>{0}));
}

// A modal box or dialog that blocks a window takes the activation from it, whether or not the
// window manager had given it to the window yet; each loss reaches the window once.
TEST_F(WindowTest, ABlockingModalWindowTakesTheActivationAndEachLossIsSaidOnce) {
  constexpr QEvent::Type kActivate = QEvent::WindowActivate, kDeactivate = QEvent::WindowDeactivate,
                         kBlocked = QEvent::WindowBlocked, kUnblocked = QEvent::WindowUnblocked;
  const struct {
    const char* what;
    std::vector<QEvent::Type> events;
    std::vector<unsigned> said;
  } cases[] = {
      {"blocked before it was activated", {kBlocked}, {WA_INACTIVE}},
      {"blocked while active, then the box activated", {kActivate, kBlocked, kDeactivate}, {WA_ACTIVE, WA_INACTIVE}},
      {"blocked once it had lost the activation", {kActivate, kDeactivate, kBlocked}, {WA_ACTIVE, WA_INACTIVE}},
      {"active again after the box",
       {kBlocked, kUnblocked, kActivate, kDeactivate},
       {WA_INACTIVE, WA_ACTIVE, WA_INACTIVE}},
  };
  for (const auto& c : cases) {
    ProbeWindow probe;  // never shown, so the platform neither activates nor blocks it
    probe.Attr.Style &= ~WS_VISIBLE;
    ASSERT_TRUE(probe.Create());
    std::vector<unsigned> said;
    probe.Respond(WM_ACTIVATE, [&](TMessage& m) { said.push_back(m.WParam); });
    for (QEvent::Type type : c.events) {
      QEvent event(type);
      QCoreApplication::sendEvent(probe.host(), &event);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(said, c.said) << c.what;
  }
}

// The application loop: the main window's end ends the run; idle work runs inside a step.
class LoopApplication : public TApplication {
 public:
  LoopApplication() : TApplication("loop", "", SW_SHOWNORMAL) {}
  void InitMainWindow() override { MainWindow = window = new ProbeWindow(); }
  void IdleAction() override {
    ++idleCalls;
    if (idleCalls == 1) {
      window->PostMessage(WM_USER, 7);
      heldDuringIdle = PeekMessage(WM_USER, WM_USER) && window->posted.empty();
    }
    if (idleCalls == 3) window->PostMessage(WM_CLOSE);
  }
  ProbeWindow* window = nullptr;
  int idleCalls = 0;
  bool heldDuringIdle = false;
};

TEST(ApplicationTest, RunIdlesWhenNothingWaitsAndEndsWithTheMainWindow) {
  LoopApplication app;
  app.Status = 3;
  EXPECT_EQ(app.Run(), 3);
  EXPECT_GE(app.idleCalls, 3);
  EXPECT_TRUE(app.heldDuringIdle);
  EXPECT_EQ(app.MainWindow, nullptr);
}

TEST(ApplicationTest, WithoutAMainWindowTheRunEndsAtOnce) {
  TApplication app("empty", "", SW_SHOWNORMAL);
  EXPECT_EQ(app.Run(), 0);
}

}  // namespace
