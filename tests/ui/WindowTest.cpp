/*
 * Drives TWindow and TApplication through Qt and checks what handlers, surfaces and screen then
 * show. A probe window with a black brush and a white square records its paints, sizes, input,
 * activations and posted numbers. The fixture creates it under an application and waits for its
 * first exposure, so tests start from a painted window. They act on it, pump the event loop so
 * that queued work arrives, and compare the records or pixels. The last tests run the application
 * loop itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Window.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A window with a black class brush that paints a white square at (10, 10) and writes down
// its paints, sizes, input, activations and the numbers posted to it.
class ProbeWindow : public TWindow {
 public:
  // The flag outlives the window, so a test can learn that the object is gone without touching it.
  ProbeWindow(bool* deleted = nullptr) : TWindow(nullptr, "probe"), deleted_(deleted) {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    Attr.W = 200;
    Attr.H = 100;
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
    // The rectangle is kept for each call, so the tests can count the paints as well as check the
    // area.
    paints.push_back(paintInfo.rcPaint);
    PatBlt(dc, 10, 10, 5, 5, WHITENESS);
  }
  // The answer comes from a field, so a test can first refuse a close and then allow it.
  bool CanClose() override { return mayClose; }
  void onResize(const Resize& resize) override { sizes.push_back(resize); }
  void onClick(const Click& click) override { clicks.push_back(click.point); }
  void onKey(const KeyPress& press) override { keys.push_back(press); }
  void onActivate(const Activate& activate) override {
    (activate.of == Activation::Window ? activations : programActivations).push_back(activate.active);
  }
  void post(int number) {
    // The closure holds a bare pointer to this window and must not run after its deletion.
    Post(PostedCall{[this, number] { posted.push_back(number); }});
  }

  std::vector<RECT> paints;
  std::vector<Resize> sizes;
  std::vector<POINT> clicks;
  std::vector<KeyPress> keys;
  std::vector<bool> activations, programActivations;
  std::vector<int> posted;
  bool mayClose = true;

 private:
  bool* deleted_;
};

// Takes the pixel from a grab of the host widget, not from the window's own surface, so the two
// can be compared. The mask drops the alpha byte, which would otherwise make black 0xFF000000.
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
    // A test that closes the window has deleted it already; the flag prevents a second delete.
    // Deferred deletes are then sent by hand so that nothing is left for the next test.
    if (!deleted) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared before the window pointer and destroyed after TearDown has run, so the application
  // exists for as long as the probe does.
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
    // The context is given back at the end of the block; the pump after it brings the drawing to
    // the screen while the paint count stays at the one from the first show.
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
  // MoveWindow takes the outer size, while onResize and Paint report the client area. The frame's
  // share is measured here and added, so that the client comes out at 300 by 150 whatever frame
  // the platform adds.
  const int frameWidth = outer.width() - 200, frameHeight = outer.height() - 100;
  window->MoveWindow(20, 20, 300 + frameWidth, 150 + frameHeight, false);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window->sizes.empty());
  EXPECT_EQ(window->sizes.back(), (Resize{{300, 150}, ResizeKind::Restored}));
  EXPECT_EQ(window->Attr.W, 300 + frameWidth);
  EXPECT_EQ(window->Attr.H, 150 + frameHeight);
  ASSERT_EQ(window->paints.size(), 2u);
  EXPECT_EQ(window->paints[1], (RECT{0, 0, 300, 150}));
  EXPECT_EQ(window->surface().width(), 300);
}

TEST_F(WindowTest, RestoringUndoesMinimizingAndMaximizingButNotFullScreen) {
  // Full screen outlasts both normal and restore commands, and a minimized full-screen window
  // returns to full screen. Restore clears a minimized state, and show normal clears a maximized
  // one.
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
  // The window is already 120 wide at this point, but the surface stays at 200 until ReleaseDC,
  // since the context still draws into its pixels.
  EXPECT_EQ(window->surface().width(), 200) << "the context would draw into freed pixels";
  PatBlt(*dc, 0, 0, 200, 100, WHITENESS);
  ReleaseDC(dc);
  // Compared with the actual client width and not with 120, because MoveWindow set the outer size.
  EXPECT_EQ(window->surface().width(), window->GetClientRect().width());
  EXPECT_EQ(window->surface().pixel(5, 5), kWhite) << "what was drawn survives the resize";
}

// The window is drawn once, in the memory the system presents it from, at every size.
TEST_F(WindowTest, TheSurfaceIsTheSystemsOwnBufferOfTheWindow) {
  // The cast holds only where Qt's backing store paints into a QImage, as on raster platforms.
  const auto buffer = [&] { return static_cast<const QImage*>(window->host()->backingStore()->paintDevice()); };
  const auto inSystemBuffer = [&] {
    // The same first pixel address and the same size prove that the surface is the buffer itself
    // and not a copy with equal content.
    return buffer()->constBits() == reinterpret_cast<const uchar*>(window->surface().row(0)) &&
           buffer()->size() == QSize(window->surface().width(), window->surface().height());
  };
  EXPECT_TRUE(inSystemBuffer());
  {
    WindowDC dc = GetDC(*window);
    // The resize makes the system replace its buffer while the context is out, so the surface has
    // to follow to the new one. The fill after it is larger than the window and so also has to be
    // clipped.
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
  // The earlier fill had turned this pixel white. It is black again because the window was erased
  // with its class brush in between; only the new square, from 40 to 59, is white.
  EXPECT_EQ(buffer()->pixel(35, 35) & 0xFFFFFF, kBlack);
}

TEST_F(WindowTest, MessagesPostedDuringAStepArriveAfterIt) {
  {
    ShowStepScope step;
    window->post(1);
    window->post(2);
    // The peek sees the waiting messages but must not run them, so the list stays empty until the
    // pump after the step.
    EXPECT_TRUE(PeekMessage(WM_USER, WM_USER));
    EXPECT_TRUE(window->posted.empty());
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window->posted, (std::vector<int>{1, 2}));
}

TEST_F(WindowTest, CloseAsksCanCloseThenDeletesTheObject) {
  // The refusal is tried with a direct CloseWindow, which must leave the object alive. The second
  // close is posted, so the object is deleted only during the pump.
  window->mayClose = false;
  window->CloseWindow();
  EXPECT_FALSE(deleted);
  window->mayClose = true;
  window->Post(Close{});
  QCoreApplication::processEvents();
  EXPECT_TRUE(deleted);
}

TEST_F(WindowTest, InputReachesTheHandlersAsTypedEvents) {
  // The mouse click goes to the host widget at client coordinates, and the handler must get the
  // same point.
  QTest::mouseClick(window->host(), Qt::LeftButton, {}, QPoint(30, 40));
  QTest::keyClick(window->host(), Qt::Key_Escape);
  EXPECT_EQ(window->clicks, (std::vector<POINT>{{30, 40}}));
  ASSERT_EQ(window->keys.size(), 1u);
  EXPECT_EQ(window->keys[0].key, Key::Escape);
}

// Each press comes with the character it types, as on Windows; releases reach no handler.
TEST_F(WindowTest, AKeyPressCarriesTheCharacterItTypes) {
  // The fields stand in the order shift, control, alt. With Control held, a letter types its
  // control character, the low five bits of its code: 'Q' is 0x51 and gives 0x11, 'W' is 0x57 and
  // gives 0x17. A digit with Control, or a letter with Alt, carries 0.
  const Modifiers none, shift{true, false, false}, control{false, true, false}, both{true, true, false},
      alt{false, false, true};
  // A modifier's own press already counts itself as held, so Shift arrives with shift set and
  // without a character.
  const KeyPress shiftDown{Key::Shift, shift, 0}, controlDown{Key::Control, control, 0};
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const struct {
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    std::vector<KeyPress> sent;
  } cases[] = {
      {"q", Qt::Key_Q, "q", {}, {{KeyOf('Q'), none, U'q'}}},
      {"Shift+q", Qt::Key_Q, "Q", Qt::ShiftModifier, {shiftDown, {KeyOf('Q'), shift, U'Q'}}},
      {"Ctrl+Q", Qt::Key_Q, "q", Qt::ControlModifier, {controlDown, {KeyOf('Q'), control, 0x11}}},
      {"Ctrl+Shift+W", Qt::Key_W, "W", ctrlShift, {shiftDown, {Key::Control, both, 0}, {KeyOf('W'), both, 0x17}}},
      {"Ctrl+1", Qt::Key_1, "1", Qt::ControlModifier, {controlDown, {KeyOf('1'), control, 0}}},
      {"Alt+q", Qt::Key_Q, "q", Qt::AltModifier, {{Key::Alt, alt, 0}, {KeyOf('Q'), alt, 0}}},
      {"Escape", Qt::Key_Escape, "\x1b", {}, {{Key::Escape, none, 0x1B}}},
      {"F11", Qt::Key_F11, "", {}, {{FunctionKey(11), none, 0}}},
  };
  for (const auto& c : cases) {
    window->keys.clear();
    // Sends presses for the modifiers before the key itself, which is why the expected lists begin
    // with Shift, Control or Alt. The releases that follow must add nothing to the list.
    QTest::sendKeyEvent(QTest::Click, window->host(), c.key, QString::fromLatin1(c.text), c.modifiers);
    EXPECT_EQ(window->keys, c.sent) << c.name;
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
    // With a hollow brush nothing is filled in before painting, so what lay below stays visible.
    windowClass.background = ClassBrush::Hollow();
  }
};

TEST_F(WindowTest, AHollowWindowShowsTheScreenUnderItUntilItDraws) {
  const QPoint client = window->host()->mapToGlobal(QPoint(0, 0));
  // The offset of 5 shifts the coordinates: (7, 7) here is (12, 12) in the probe, inside its white
  // square, and (30, 30) is (35, 35), on black.
  auto* hollow = new HollowWindow(client.x() + 5, client.y() + 5);
  ASSERT_TRUE(app.MakeWindow(hollow));
  QCoreApplication::processEvents();
  // The probe's white square at (10, 10) lies at (5, 5) of the hollow window; around it, black.
  EXPECT_EQ(hollow->surface().pixel(7, 7), kWhite);
  EXPECT_EQ(hollow->surface().pixel(30, 30), kBlack);
  delete hollow;
}

TEST_F(WindowTest, LosingActivationReachesTheWindowThroughTheQueue) {
  QCoreApplication::processEvents();
  window->programActivations.clear();
  {
    ShowStepScope step;
    // Emitting the signal by hand stands for the program losing the activation, so no other
    // program has to take it. The pump inside the step must not deliver the change.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->programActivations.empty()) << "a handler ran inside the step";
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(window->programActivations, (std::vector<bool>{false}));
}

// A modal box or dialog that blocks a window takes the activation from it, whether or not the
// window manager had given it to the window yet; each loss reaches the window once.
TEST_F(WindowTest, ABlockingModalWindowTakesTheActivationAndEachLossIsSaidOnce) {
  constexpr QEvent::Type kActivate = QEvent::WindowActivate, kDeactivate = QEvent::WindowDeactivate,
                         kBlocked = QEvent::WindowBlocked, kUnblocked = QEvent::WindowUnblocked;
  // A block counts as a loss even without an activation before it, but a block and a deactivation
  // in a row are reported once. In the last case the first false comes from the block, the true
  // from the new activation and the second false from its loss; the unblocking alone reports
  // nothing.
  const struct {
    const char* what;
    std::vector<QEvent::Type> events;
    std::vector<bool> said;
  } cases[] = {
      {"blocked before it was activated", {kBlocked}, {false}},
      {"blocked while active, then the box activated", {kActivate, kBlocked, kDeactivate}, {true, false}},
      {"blocked once it had lost the activation", {kActivate, kDeactivate, kBlocked}, {true, false}},
      {"active again after the box", {kBlocked, kUnblocked, kActivate, kDeactivate}, {false, true, false}},
  };
  for (const auto& c : cases) {
    // A new probe for each case, so that no activation state carries over from the case before.
    ProbeWindow probe;  // never shown, so the platform neither activates nor blocks it
    probe.Attr.Style &= ~WS_VISIBLE;
    ASSERT_TRUE(probe.Create());
    for (QEvent::Type type : c.events) {
      QEvent event(type);
      QCoreApplication::sendEvent(probe.host(), &event);
    }
    // The reports travel through the queue, so they are in the list only after this pump.
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.activations, c.said) << c.what;
  }
}

// The application loop: the main window's end ends the run; idle work runs inside a step.
class LoopApplication : public TApplication {
 public:
  LoopApplication() : TApplication("loop", "", SW_SHOWNORMAL) {}
  // Both pointers are set: the tests need the ProbeWindow type, while the loop works with
  // MainWindow.
  void InitMainWindow() override { MainWindow = window = new ProbeWindow(); }
  void IdleAction() override {
    ++idleCalls;
    // The first idle call posts a number and peeks at once: the message must be waiting but not
    // yet handled, which shows that idle work runs inside a step.
    if (idleCalls == 1) {
      window->post(7);
      heldDuringIdle = PeekMessage(WM_USER, WM_USER) && window->posted.empty();
    }
    // The close comes only on the third call, so the run must go idle again after handling the
    // message from the first.
    if (idleCalls == 3) window->Post(Close{});
  }
  ProbeWindow* window = nullptr;
  int idleCalls = 0;
  bool heldDuringIdle = false;
};

TEST(ApplicationTest, RunIdlesWhenNothingWaitsAndEndsWithTheMainWindow) {
  LoopApplication app;
  app.Status = 3;
  // Run returns the Status set before it, and MainWindow must be null afterwards, as the closed
  // window has been deleted.
  EXPECT_EQ(app.Run(), 3);
  EXPECT_GE(app.idleCalls, 3);
  EXPECT_TRUE(app.heldDuringIdle);
  EXPECT_EQ(app.MainWindow, nullptr);
}

TEST(ApplicationTest, WithoutAMainWindowTheRunEndsAtOnce) {
  // The base class sets up no main window, so Run returns without waiting, with a Status nobody
  // has changed from 0.
  TApplication app("empty", "", SW_SHOWNORMAL);
  EXPECT_EQ(app.Run(), 0);
}

}  // namespace
