/*
 * Runs the whole program inside a test, with the clock, message boxes, help calls and effect
 * pacing replaced by hooks that use the fixture's own fields. Tests first write pictures and
 * settings, then call startProgram, and from there drive the windows with click and typeInterval.
 * settle lets events, deletions and running transitions finish after an action, while serve moves
 * the shows forward by a number of idle services. The hooks capture the fixture, so TearDown has
 * to remove them.
 */
#include "ShowFixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <fstream>
#include <vector>

#include "dialogs/MainDialog.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/TickCount.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageQueue.h"
#include "resources/Dialog5.h"
#include "windows/DisplayWindowTable.h"
#include "windows/SlideWindow.h"

void ShowFixture::SetUp() {
  SetTickCountSource([this] { return now; });
  answer = [](const MessageBoxRecord&) { return IDOK; };
  // Records the box first, then asks the `answer` member at that moment, so a test can replace
  // `answer` halfway through.
  SetMessageBoxAnswerer([this](const MessageBoxRecord& box) {
    boxes.push_back(box);
    return answer(box);
  });
  SetHelpRecorder([this](const HelpCall& call) {
    helpCalls.push_back(call);
    return true;
  });
  SetEffectPacing(false);
}

void ShowFixture::TearDown() {
  // The program goes first, while the hooks are still in place, so that whatever its destruction
  // calls does not reach the real services.
  app.reset();
  // Qt delivers deferred deletions from a running event loop. None runs here, so they are sent by
  // hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetEffectPacing(true);
  SetHelpRecorder({});
  SetMessageBoxAnswerer({});
  SetTickCountSource({});
}

// Fills the picture with one colour, so a single pixel is enough to recognise it on screen. A name
// that ends in neither ".jpg" nor ".png" is saved as BMP.
std::string ShowFixture::picture(const std::string& name, uint32_t rgb, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(rgb));
  const std::string path = (home.path() / name).string();
  const char* format = name.ends_with(".jpg") ? "JPG" : name.ends_with(".png") ? "PNG" : "BMP";
  EXPECT_TRUE(image.save(QString::fromStdString(path), format));
  return path;
}

std::string ShowFixture::sound(const std::string& name) {
  const std::string path = (home.path() / name).string();
  std::ofstream(path) << "RIFF";
  return path;
}

// Library 0 gets its name under key "L0" of section "Libraries", and its entries as File0, File1
// and so on in a section called "L0".
void ShowFixture::library(int number, const std::string& name, const std::vector<std::string>& entries) {
  const std::string key = "L" + std::to_string(number);
  setting("Libraries", key, name);
  for (size_t i = 0; i < entries.size(); ++i) setting(key, "File" + std::to_string(i), entries[i]);
  // A blank selection switches the effects off, so pictures appear at once. A test that wants
  // effects must store SelectedEffects after this call.
  setting("Effects", "SelectedEffects", " ");
}

void ShowFixture::setting(const std::string& section, const std::string& key, const std::string& value) {
  ASSERT_TRUE(WritePrivateProfileString(section, key, value, "lumavist.ini"));
}

// The fallback text separates a missing key from one that is stored blank.
std::string ShowFixture::settingInFile(const std::string& section, const std::string& key) {
  return GetPrivateProfileString(section, key, "(none)", "lumavist.ini");
}

void ShowFixture::startProgram(const std::string& commandTail,
                               std::optional<TSaverApplication::UnstoredShow> commandLineShow) {
  app = std::make_unique<TShowApplication>("ScreenSaver.Lumavist", commandTail, SW_SHOWNORMAL);
  app->CommandLineShow = std::move(commandLineShow);
  app->InitMainWindow();
  ASSERT_NE(app->MainWindow, nullptr);
  ASSERT_NE(app->MakeWindow(app->MainWindow), nullptr);
  app->MainWindow->ShowWindow(SW_SHOWNORMAL);
  settle();
}

TMainDialog& ShowFixture::mainDialog() { return *static_cast<TMainDialog*>(app->TheMainDialog); }

bool ShowFixture::programEnded() const { return app->quitting() && app->MainWindow == nullptr; }

// Prefers the widget of a bound control. Controls without one are found among the window's Qt
// children by their "controlId" property.
QWidget* ShowFixture::control(TWindowsObject& window, ControlId id) {
  if (TControl* bound = window.controlById(id); bound && bound->widget()) return bound->widget();
  for (QWidget* child : window.host()->findChildren<QWidget*>())
    if (child->property("controlId").isValid() && child->property("controlId").toInt() == id.value()) return child;
  ADD_FAILURE() << "no control " << id.value();
  return nullptr;
}

void ShowFixture::click(TWindowsObject& window, ControlId id) {
  if (QWidget* widget = control(window, id)) QTest::mouseClick(widget, Qt::LeftButton);
  settle();
}

// Looks in the program's main window, which is the setup dialog when the program runs with "/c".
void ShowFixture::typeInterval(const std::string& text, ControlId id) {
  auto* edit = qobject_cast<QLineEdit*>(control(*app->MainWindow, id));
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

void ShowFixture::serve(int count) {
  // The loop's idle turns without its waits: a show that waits for the user would block the loop.
  for (int served = 0; served < count && !app->quitting(); ++served) {
    settle();
    // The `<=` makes one call more than the constant, so each round gets as far as a service.
    for (int call = 0; call <= TSaverApplication::kIdleCallsBetweenServices; ++call) {
      ShowStepScope step;
      app->IdleAction();
    }
  }
  settle();
}

// Takes at least 20 turns, since handling one event may post another. stepTransitions is not
// called during those turns; after them the loop goes on for as long as it still finds a
// transition to step.
void ShowFixture::settle() {
  // A transition in progress goes on by a step on each of the loop's turns, and a slide window's
  // input waits for its end.
  for (int i = 0; i < 20 || stepTransitions(); ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool ShowFixture::stepTransitions() {
  bool stepped = false;
  if (!app) return false;
  // A copy, so that the loop does not depend on the table staying unchanged during a step. Empty
  // slots and an absent saver window come through as null and are skipped.
  std::vector<TWindow*> windows(app->Shows.table.begin(), app->Shows.table.end());
  windows.push_back(app->TheSaverWindow);
  for (TWindow* window : windows)
    if (window && window->TransitionInProgress()) {
      const ShowStepScope step;
      window->IdleStep();
      stepped = true;
    }
  return stepped;
}

TSlideWindow* ShowFixture::slide(int slot) {
  return app ? static_cast<TSlideWindow*>(app->Shows.table[slot]) : nullptr;
}

int ShowFixture::openSlides() const {
  int open = 0;
  if (app)
    for (TWindow* slot : app->Shows.table) open += slot != nullptr;
  return open;
}

uint32_t ShowFixture::shownColour(TSlideWindow& window) {
  const Bitmap& surface = window.surface();
  // Samples the middle of the area below the toolbar. With a toolbar height of 29 and a surface
  // 230 high, top is 30 and the row is 30 + 200 / 2 = 130. The mask drops the top byte, so the
  // result compares with a plain RGB value.
  const int top = window.FullScreen ? 0 : window.ToolbarHeight + 1;
  return surface.pixel(surface.width() / 2, top + (surface.height() - top) / 2) & 0xFFFFFF;
}
