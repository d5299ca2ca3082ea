/*
 * Runs the whole program through simulated clicks and typing on its main dialog, then checks the
 * message boxes, the help calls, the slide windows and the settings left in the file. Libraries
 * and settings are laid down before startProgram(), so that the dialog finds them when it opens.
 * The boxes and helpCalls records grow through a test, so later checks use the next index or clear
 * the list first. Starting the program a second time inside one test shows what was really kept
 * between runs.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog5.h"
#include "windows/SlideWindow.h"

namespace {

using Id = MainDialogControl;

// False also covers an id that has no control, or one that is not a TCheckBox. An expected true
// therefore proves that the control exists as well as its state.
bool checked(TMainDialog& dialog, Id id) {
  auto* box = dynamic_cast<TCheckBox*>(dialog.controlById(id));
  return box && box->GetCheck() == BF_CHECKED;
}

class MainDialogTest : public ShowFixture {};

TEST_F(MainDialogTest, FirstStartShowsTheDefaultsAndOffersNoLibrary) {
  startProgram();
  TMainDialog& dialog = mainDialog();
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(dialog, Id::DisplayInterval))->text().toStdString(), "10");
  for (Id on : {Id::OnePicture, Id::WindowMode, Id::AutomaticAdvance}) EXPECT_TRUE(checked(dialog, on)) << int(on);
  for (Id off : {Id::FourPictures, Id::NinePictures, Id::RandomPictures, Id::FullScreenMode, Id::ManualAdvance,
                 Id::EnlargeToFit, Id::PlaySounds, Id::DisplayFileNames})
    EXPECT_FALSE(checked(dialog, off)) << int(off);
  EXPECT_EQ(dialog.controlById(Id::InstallSaver)->GetText(), "Install Screen Saver");
  // The mask drops the alpha byte that QImage::pixel() returns, leaving plain red, green and blue
  // to compare.
  const QImage icon = dialog.host()->windowIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(icon.pixel(21, 11) & 0xFFFFFF, 0xFFFF00u);  // the sun of ICON_1

  click(dialog, Id::Start);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No libraries exist to display.\nPress the New button to create a new library.");
  EXPECT_EQ(boxes[0].caption, "Start");
  EXPECT_EQ(openSlides(), 0);
  // The box from Start is still in the record, so the one from Delete is expected at index 1.
  click(dialog, Id::DeleteLibrary);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "No libraries exist to delete !");
  EXPECT_EQ(boxes[1].caption, "Field error");
}

// The interval is saved as text but read back as a number: " 007 " loses its spaces and is written
// as "007", and the next start shows "7".
TEST_F(MainDialogTest, ExitWritesTheTypedIntervalTrimmedAndEveryChoice) {
  startProgram();
  click(mainDialog(), IDHELP);
  ASSERT_EQ(helpCalls.size(), 1u);
  EXPECT_EQ(helpCalls[0].file, "lumavist.hlp");
  EXPECT_EQ(helpCalls[0].command, HELP_INDEX);
  typeInterval(" 007 ");
  click(mainDialog(), Id::NinePictures);
  click(mainDialog(), Id::FullScreenMode);
  click(mainDialog(), Id::ManualAdvance);
  click(mainDialog(), Id::DisplayFileNames);
  click(mainDialog(), Id::Exit);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(programEnded());
  ASSERT_EQ(helpCalls.size(), 2u);  // the dialog that used help quits it as it goes
  EXPECT_EQ(helpCalls[1].command, HELP_QUIT);
  // The values are compared as the strings in the file. Choices left alone are listed too, such as
  // AutoSize and SoundEnabled at 0, because Exit writes the full set and not just what changed.
  const struct {
    const char* key;
    const char* value;
  } written[] = {{"DisplayInterval", "007"}, {"Pictures", "9"}, {"DisplayMode", "0"},  {"UpdateMode", "0"},
                 {"DisplayFileNames", "1"},  {"AutoSize", "0"}, {"SoundEnabled", "0"}, {"CurrentLibrary", "(none)"}};
  for (const auto& w : written) EXPECT_EQ(settingInFile("MainSetup", w.key), w.value) << w.key;

  startProgram();
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(mainDialog(), Id::DisplayInterval))->text().toStdString(), "7");
  for (Id on : {Id::NinePictures, Id::FullScreenMode, Id::ManualAdvance, Id::DisplayFileNames})
    EXPECT_TRUE(checked(mainDialog(), on)) << int(on);
}

TEST_F(MainDialogTest, ANonNumericIntervalIsRefusedAndNothingIsWritten) {
  // With a library present, Start has no other reason to refuse, so the box must come from the
  // interval check.
  library(0, "Holiday", {picture("red.bmp", kRed)});
  startProgram();
  // The three inputs are letters, an empty field, and digits with a blank between them, which
  // trimming at the ends cannot turn into a number.
  for (const char* typed : {"abc", "", "1 2"}) {
    boxes.clear();
    typeInterval(typed);
    click(mainDialog(), Id::Start);
    ASSERT_EQ(boxes.size(), 1u) << typed;
    EXPECT_EQ(boxes[0].text, "Display Interval must be numeric");
    EXPECT_EQ(boxes[0].caption, "Field error");
    // Exit runs the same check as Start, so it adds a second box and the program stays open.
    click(mainDialog(), Id::Exit);
    EXPECT_EQ(boxes.size(), 2u);
  }
  EXPECT_FALSE(programEnded());
  EXPECT_EQ(openSlides(), 0);
  EXPECT_EQ(settingInFile("MainSetup", "DisplayInterval"), "(none)");
}

// The stored key L3 belongs to the second row, so index 1 shows that the key is matched and not
// used as a row number. The first name, "Holiday 2", begins with the second, "Holiday", so a loose
// match by name would pick the wrong row.
TEST_F(MainDialogTest, TheCurrentLibraryIsSelectedByItsKeyAndStartShowsItsName) {
  library(0, "Holiday 2", {picture("red.bmp", kRed)});
  library(3, "Holiday", {picture("green.bmp", kGreen)});
  setting("MainSetup", "CurrentLibrary", "L3");
  startProgram();
  auto* combo = dynamic_cast<TComboBox*>(mainDialog().controlById(Id::LibraryList));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 2);
  EXPECT_EQ(combo->GetSelIndex(), 1);
  click(mainDialog(), Id::Start);
  ASSERT_NE(slide(), nullptr);
  EXPECT_EQ(slide()->Title, "Holiday");
  EXPECT_EQ(slide()->LibrarySection, "L3");
  EXPECT_EQ(settingInFile("MainSetup", "NextFile"), "(none)");
}

TEST_F(MainDialogTest, DeleteAsksThenRemovesTheLibraryAndSelectsTheFirstRow) {
  library(0, "One", {picture("red.bmp", kRed)});
  library(1, "Two", {picture("green.bmp", kGreen)});
  library(2, "Three", {picture("blue.bmp", kBlue)});
  setting("MainSetup", "CurrentLibrary", "L1");
  startProgram();
  auto* combo = dynamic_cast<TComboBox*>(mainDialog().controlById(Id::LibraryList));

  // The fixture's answer decides what each message box returns. With IDNO the list must keep its
  // three rows.
  answer = [](const MessageBoxRecord&) { return IDNO; };
  click(mainDialog(), Id::DeleteLibrary);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Are you sure you want to DELETE this library ?");
  EXPECT_EQ(boxes[0].caption, "Confirm Delete");
  EXPECT_EQ(combo->GetCount(), 3);

  answer = [](const MessageBoxRecord&) { return IDYES; };
  click(mainDialog(), Id::DeleteLibrary);
  EXPECT_EQ(combo->GetCount(), 2);
  // The deleted library was the selected one, and the selection goes back to the top row.
  EXPECT_EQ(combo->GetSelIndex(), 0);
  // Both traces must go: the entry in the Libraries section and the library's own section with its
  // files.
  EXPECT_EQ(settingInFile("Libraries", "L1"), "(none)");
  EXPECT_EQ(settingInFile("L1", "File0"), "(none)");

  // The rows still start their own libraries after the one between them went.
  combo->SetSelIndex(1);
  // After L1 is gone, row 1 holds L2, so row number and key no longer agree. Start has to use the
  // key kept for the row.
  click(mainDialog(), Id::Start);
  ASSERT_NE(slide(), nullptr);
  EXPECT_EQ(slide()->LibrarySection, "L2");
  EXPECT_EQ(settingInFile("MainSetup", "NextFile"), "1");
}

// Eight slide windows is the limit. Start saves the settings before it looks for a free slot, so
// the refused ninth start still leaves the new interval 5 in the file.
TEST_F(MainDialogTest, ANinthStartIsRefusedAfterTheSettingsWereSaved) {
  library(0, "Holiday", {picture("red.bmp", kRed)});
  startProgram();
  for (int i = 0; i < 8; ++i) click(mainDialog(), Id::Start);
  EXPECT_EQ(openSlides(), 8);
  EXPECT_TRUE(boxes.empty());
  typeInterval("5");
  click(mainDialog(), Id::Start);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "You have too many Display Windows open.\nClose an existing window to open another.");
  EXPECT_EQ(boxes[0].caption, "Start");
  EXPECT_EQ(openSlides(), 8);
  EXPECT_EQ(settingInFile("MainSetup", "DisplayInterval"), "5");

  // A freed slot is taken again.
  click(*slide(3), 101);
  EXPECT_EQ(openSlides(), 7);
  // Slot 3 is the only free one among the eight, so a window found there again must be the new
  // one.
  click(mainDialog(), Id::Start);
  EXPECT_NE(slide(3), nullptr);
}

TEST_F(MainDialogTest, ClosingTheMainDialogClosesEverySlideWindowAndEndsTheProgram) {
  library(0, "Holiday", {picture("red.bmp", kRed)});
  startProgram();
  click(mainDialog(), Id::Start);
  click(mainDialog(), Id::Start);
  serve(2);
  ASSERT_EQ(openSlides(), 2);
  // The earlier Start clicks already saved the default 10. The 9 typed here exists only in the
  // field and is lost when the window closes.
  typeInterval("9");
  mainDialog().host()->close();
  settle();
  EXPECT_EQ(openSlides(), 0);
  EXPECT_TRUE(programEnded());
  EXPECT_EQ(settingInFile("MainSetup", "DisplayInterval"), "10");  // closing is not Exit: nothing saved
}

}  // namespace
