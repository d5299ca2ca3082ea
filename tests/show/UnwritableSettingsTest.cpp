/*
 * Confirms changed settings while lumavist.ini is read-only, and checks the error box, the
 * untouched file and the second try. One parameterized test takes its actions and expectations
 * from the rows of kCases. A row works either on the main window or on a modal dialog opened from
 * it, and the dialog's steps run from a timer, because the click that opens it waits for its end.
 * A separate fixture covers a read-only file that needs no change.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HostLink.h"
#include "resources/Dialog1.h"
#include "resources/Dialog3.h"
#include "resources/Dialog4.h"
#include "resources/Dialog5.h"
#include "resources/Dialog7.h"

namespace {

// Declared ahead because UnsavedCase names the fixture in its function types, while the fixture
// takes UnsavedCase as its parameter.
class UnwritableSettingsTest;

// A confirmation that saves settings, made while lumavist.ini is read-only (which the program
// refuses to replace, even for root), then made again once the file can be written.
struct UnsavedCase {
  const char* name;
  const char* commandTail;  // "/c": the setup dialog is the main window
  ControlId opener;         // the main dialog's button that opens the dialog confirmed in; 0: the main window
  std::function<void(UnwritableSettingsTest&, TWindowsObject&)> change;
  ControlId confirm;
  const char* notSaved;
  // What the user has after the box, and after the second try.
  std::function<bool(UnwritableSettingsTest&)> afterBox, afterRetry;
  const char* section;  // with key and value: written by the second try; null: there is none
  const char* key;
  const char* value;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const UnsavedCase& c, std::ostream* out) { *out << c.name; }

// The members made public here are the ones that the lambdas of kCases call from outside the
// class.
class UnwritableSettingsTest : public ShowFixture, public testing::WithParamInterface<UnsavedCase> {
 public:
  using ShowFixture::click;
  using ShowFixture::openSlides;
  using ShowFixture::programEnded;

  void typeInto(TWindowsObject& window, ControlId id, const std::string& text) {
    // A control that is no line edit gives null; the assertion then leaves only this function, and
    // the caller goes on.
    auto* edit = qobject_cast<QLineEdit*>(control(window, id));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  // The pointer is only compared, never followed, so the question may be asked after the dialog
  // has been destroyed.
  bool modalStillUp() const { return modal != nullptr && QApplication::activeModalWidget() == modal; }
  int libraryRows() {
    return dynamic_cast<TComboBox*>(mainDialog().controlById(MainDialogControl::LibraryList))->GetCount();
  }

 protected:
  std::filesystem::path file() const { return home.path() / "lumavist.ini"; }
  void makeWritable(bool writable) {
    using enum std::filesystem::perms;
    // permissions() replaces all the bits: 0600 when writable, 0444 when not.
    std::filesystem::permissions(file(), writable ? owner_read | owner_write : owner_read | group_read | others_read);
  }
  std::string fileText() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  long fileErrors() const {
    // Only boxes with this caption count, so a yes/no question asked on the way does not disturb
    // the number.
    return std::count_if(boxes.begin(), boxes.end(),
                         [](const MessageBoxRecord& box) { return box.caption == "LUMAVIST FILE ERROR"; });
  }

  // Set once the dialog is up; stays null in rows that work on the main window.
  QWidget* modal = nullptr;
};

TEST_P(UnwritableSettingsTest, TheBoxTellsWhatWasNotSavedAndTheUserMayTryAgain) {
  const UnsavedCase& c = GetParam();
  library(0, "Holiday", {picture("red.bmp", kRed)});
  // The file must exist by now, since permissions() throws for a missing one; its text is taken
  // afterwards as the state to keep.
  makeWritable(false);
  const std::string before = fileText();
  startProgram(c.commandTail);
  // Yes to a question lets the action go on to its write; the mask leaves out the icon bits of the
  // flags.
  answer = [](const MessageBoxRecord& box) { return (box.flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; };

  const auto tryTwice = [&](TWindowsObject& place) {
    // A failed assertion in here leaves only this lambda, so the modal path below still gets to
    // close its dialog.
    c.change(*this, place);
    click(place, c.confirm);
    ASSERT_EQ(fileErrors(), 1);
    EXPECT_EQ(boxes.back().text, "Cannot write file " + file().string() + ". \n\n " + c.notSaved);
    EXPECT_EQ(boxes.back().flags, MB_ICONHAND);
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(c.afterBox(*this));
    // A row without a section has no second try: after Exit the program has ended.
    if (!c.section) return;

    makeWritable(true);
    click(place, c.confirm);
    // Still one, as the count covers the whole test: the second confirmation added no error box.
    EXPECT_EQ(fileErrors(), 1);
    EXPECT_TRUE(c.afterRetry(*this));
    EXPECT_EQ(settingInFile(c.section, c.key), c.value);
  };
  if (c.opener == 0) {
    tryTwice(*app->MainWindow);
    return;
  }
  bool opened = false;
  // Set before the click, which does not return while the dialog is up; the timer then fires in
  // the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* link = dynamic_cast<HostLink*>(QApplication::activeModalWidget());
    ASSERT_NE(link, nullptr);
    opened = true;
    modal = QApplication::activeModalWidget();
    tryTwice(*link->owner);
    // A dialog left open, as after a failed check, would keep the click below from returning.
    if (modalStillUp()) modal->close();
  });
  click(mainDialog(), c.opener);
  EXPECT_TRUE(opened);
}

const auto kModalStillUp = [](UnwritableSettingsTest& t) { return t.modalStillUp(); };
const auto kModalClosed = [](UnwritableSettingsTest& t) { return !t.modalStillUp(); };
// Also asks for no slide window, so a refused Start must not have opened a show.
const auto kProgramRuns = [](UnwritableSettingsTest& t) { return !t.programEnded() && t.openSlides() == 0; };
const auto kProgramEnded = [](UnwritableSettingsTest& t) { return t.programEnded(); };
const auto kTypeInterval = [](UnwritableSettingsTest& t, TWindowsObject& window) {
  t.typeInto(window, MainDialogControl::DisplayInterval, "7");
};
// The inner lambda copies `id`, since it runs long after this call has returned.
const auto kPress = [](ControlId id) {
  return [id](UnwritableSettingsTest& t, TWindowsObject& dialog) { t.click(dialog, id); };
};

const UnsavedCase kCases[] = {
    // A show reads the file, so it would not show what the dialog does: none starts.
    {"MainDialogStart", "", 0, kTypeInterval, MainDialogControl::Start, "The settings were not saved.", kProgramRuns,
     [](UnwritableSettingsTest& t) { return t.openSlides() == 1; }, "MainSetup", "DisplayInterval", "7"},
    {"MainDialogExit", "", 0, kTypeInterval, MainDialogControl::Exit, "The settings were not saved.", kProgramEnded,
     nullptr, nullptr, nullptr, nullptr},
    {"SetupDialogOk", "/c", 0,
     [](UnwritableSettingsTest& t, TWindowsObject& window) {
       t.typeInto(window, SetupDialogControl::DisplayInterval, "7");
     },
     IDOK, "The settings were not saved.", kProgramRuns, kProgramEnded, "Setup", "DisplayInterval", "7"},
    // The selection is written on its own, before the speed and order.
    {"EffectsSelection", "", MainDialogControl::Effects, kPress(EffectsDialogControl::SelectAll), IDOK,
     "The effect settings were not saved.", kModalStillUp, kModalClosed, "Effects", "SelectedEffects",
     "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36"},
    {"EffectsSpeed", "", MainDialogControl::Effects,
     [](UnwritableSettingsTest& t, TWindowsObject& dialog) { t.typeInto(dialog, EffectsDialogControl::Speed, "90"); },
     IDOK, "The effect settings were not saved.", kModalStillUp, kModalClosed, "Effects", "EffectSpeed", "90"},
    {"CdAudio", "", MainDialogControl::CdAudio, kPress(CdAudioDialogControl::RandomOrder), IDOK,
     "The CD audio settings were not saved.", kModalStillUp, kModalClosed, "CD Audio", "PlayOrder", "2"},
    {"Palette", "", MainDialogControl::Palette, kPress(PaletteDialogControl::FixedPalette), IDOK,
     "The palette options were not saved.", kModalStillUp, kModalClosed, "MainSetup", "Palette", "1"},
    {"DeleteLibrary", "", 0, [](UnwritableSettingsTest&, TWindowsObject&) {}, MainDialogControl::DeleteLibrary,
     "The library was not deleted.", [](UnwritableSettingsTest& t) { return t.libraryRows() == 1; },
     [](UnwritableSettingsTest& t) { return t.libraryRows() == 0; }, "Libraries", "L0", "(none)"},
};

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Confirmations, UnwritableSettingsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.name); });

class ReadOnlySettingsTest : public ShowFixture {};

// Settings the file already holds need no write, so a read-only file still starts shows.
TEST_F(ReadOnlySettingsTest, StartWithTheStoredSettingsNeedsNoWrite) {
  library(0, "Holiday", {picture("red.bmp", kRed)});
  startProgram();
  click(mainDialog(), MainDialogControl::Start);
  ASSERT_EQ(openSlides(), 1);
  // Made read-only only after the first Start, which could still store what it needed; the second
  // then has nothing new to write.
  std::filesystem::permissions(home.path() / "lumavist.ini", std::filesystem::perms::owner_read);
  click(mainDialog(), MainDialogControl::Start);
  EXPECT_EQ(openSlides(), 2);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
