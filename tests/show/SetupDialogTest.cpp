/*
 * Tests the setup dialog that the program opens when started with "/c", mainly against section
 * "Setup" of the settings file. A test stores its libraries and settings, calls startSetup, works
 * the controls through the fixture's click and typing helpers and then reads the file. An accepted
 * OK or a Cancel ends the program, so the dialog is not worked after that. Dialogs opened from the
 * setup dialog are handled by a whenModalOpens callback, which is registered before the click that
 * opens them.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShowFixture.h"
#include "dialogs/LibraryDialog.h"
#include "dialogs/SetupDialog.h"
#include "platform/ui/Controls.h"
#include "resources/Dialog1.h"
#include "resources/Dialog2.h"
#include "support/ListClicks.h"

namespace {

using C = SetupDialogControl;

// The helpers cast the result of controlById without a check, so the id passed in must belong to a
// control of the expected kind.
class SetupDialogTest : public ShowFixture {
 protected:
  void twoLibraries() {
    library(0, "Holiday", {picture("red.bmp", kRed)});
    library(1, "Garden", {picture("green.bmp", kGreen)});
  }
  // Uses EXPECT_NE because a fatal ASSERT is not allowed in a function that returns a value. The
  // reference is good only as long as the dialog exists.
  TSetupDialog& startSetup() {
    startProgram("/c");
    EXPECT_NE(app->TheSetupDialog, nullptr);
    return *static_cast<TSetupDialog*>(app->TheSetupDialog);
  }
  int check(ControlId id) { return static_cast<TCheckBox*>(app->TheSetupDialog->controlById(id))->GetCheck(); }
  TComboBox& combo() { return *static_cast<TComboBox*>(app->TheSetupDialog->controlById(C::LibraryList)); }
  // The raw bytes of the whole file, so that a comparison notices a write to any section or key.
  // If there is no file yet, the result is an empty string.
  std::string settingsFile() {
    std::ifstream file(home.path() / "lumavist.ini", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(SetupDialogTest, ShowsTheScreenSaversSettings) {
  twoLibraries();
  // CurrentLibrary holds a library's key and not its name: "L1" is the second library and shows as
  // index 1 in the combo.
  for (const auto& [key, value] : {std::pair{"AutoSize", "1"},
                                   {"SetWallpaper", "1"},
                                   {"SoundEnabled", "0"},
                                   {"DisplayFileNames", "1"},
                                   {"Pictures", "9"},
                                   {"DisplayInterval", "25"},
                                   {"CurrentLibrary", "L1"}})
    setting("Setup", key, value);
  TSetupDialog& dialog = startSetup();
  EXPECT_EQ(dialog.Title, "Lumavist Setup");
  EXPECT_EQ(check(C::EnlargeToFit), BF_CHECKED);
  EXPECT_EQ(check(C::SetWallpaper), BF_CHECKED);
  EXPECT_EQ(check(C::PlaySounds), BF_UNCHECKED);
  EXPECT_EQ(check(C::DisplayFileNames), BF_CHECKED);
  EXPECT_EQ(check(C::NinePictures), BF_CHECKED);
  EXPECT_EQ(check(C::OnePicture), BF_UNCHECKED);
  EXPECT_EQ(dialog.controlById(C::DisplayInterval)->GetText(), "25");
  EXPECT_EQ(combo().GetCount(), 2);
  EXPECT_EQ(combo().GetSelIndex(), 1);
}

// No library exists here, so the combo has nothing to select and reports -1.
TEST_F(SetupDialogTest, TheDefaultsOfAnEmptySettingsFile) {
  startSetup();
  EXPECT_EQ(check(C::OnePicture), BF_CHECKED);
  EXPECT_EQ(check(C::SetWallpaper), BF_UNCHECKED);
  EXPECT_EQ(app->TheSetupDialog->controlById(C::DisplayInterval)->GetText(), "10");
  EXPECT_EQ(combo().GetSelIndex(), -1);
}

// NextFile is the cursor at stake. OK with the same library L0 leaves it at 7; OK after a change
// to L1 sets it back to 1.
TEST_F(SetupDialogTest, OkWritesSectionSetupAndRestartsTheCursorOnlyForAnotherLibrary) {
  twoLibraries();
  setting("Setup", "CurrentLibrary", "L0");
  setting("Setup", "NextFile", "7");
  startSetup();
  // The spaces are trimmed before the value is stored, so the file gets "30".
  typeInterval(" 30 ", C::DisplayInterval);
  click(*app->TheSetupDialog, C::SetWallpaper);
  click(*app->TheSetupDialog, C::RandomPictures);
  click(*app->TheSetupDialog, IDOK);
  EXPECT_TRUE(programEnded());
  EXPECT_EQ(settingInFile("Setup", "DisplayInterval"), "30");
  EXPECT_EQ(settingInFile("Setup", "SetWallpaper"), "1");
  EXPECT_EQ(settingInFile("Setup", "AutoSize"), "0");
  // The random choice is stored as a picture count of 0.
  EXPECT_EQ(settingInFile("Setup", "Pictures"), "0");
  EXPECT_EQ(settingInFile("Setup", "SoundEnabled"), "0");
  EXPECT_EQ(settingInFile("Setup", "DisplayFileNames"), "0");
  EXPECT_EQ(settingInFile("Setup", "CurrentLibrary"), "L0");
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "7");
  // The interval goes to section "Setup" alone; the key of the same name in "MainSetup" stays
  // absent.
  EXPECT_EQ(settingInFile("MainSetup", "DisplayInterval"), "(none)");

  // The first program has to be gone, with its pending deletions done, before a second one starts.
  // The settings file stays, so the second run begins with L0 and 7.
  app.reset();
  settle();
  startSetup();
  qobject_cast<QComboBox*>(control(*app->TheSetupDialog, C::LibraryList))->setCurrentIndex(1);
  click(*app->TheSetupDialog, IDOK);
  EXPECT_EQ(settingInFile("Setup", "CurrentLibrary"), "L1");
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "1");
}

TEST_F(SetupDialogTest, AnIntervalThatIsNotANumberKeepsTheDialogOpenAndWritesNothing) {
  twoLibraries();
  startSetup();
  // Taken after the start, so that only what the dialog writes from here on can make a difference.
  const std::string before = settingsFile();
  typeInterval("1x", C::DisplayInterval);
  click(*app->TheSetupDialog, IDOK);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Display Interval must be numeric");
  EXPECT_EQ(boxes[0].caption, "Field error");
  EXPECT_FALSE(programEnded());
  EXPECT_EQ(settingsFile(), before);
}

TEST_F(SetupDialogTest, CancelAfterChangingEveryControlWritesNothing) {
  twoLibraries();
  setting("Setup", "CurrentLibrary", "L0");
  startSetup();
  const std::string before = settingsFile();
  typeInterval("99", C::DisplayInterval);
  // FourPictures stands for its whole group of radio buttons; the other four are separate check
  // boxes.
  for (ControlId id : {C::EnlargeToFit, C::SetWallpaper, C::PlaySounds, C::DisplayFileNames, C::FourPictures})
    click(*app->TheSetupDialog, id);
  qobject_cast<QComboBox*>(control(*app->TheSetupDialog, C::LibraryList))->setCurrentIndex(1);
  click(*app->TheSetupDialog, IDCANCEL);
  EXPECT_TRUE(programEnded());
  EXPECT_EQ(settingsFile(), before);
}

// Without a library both CurrentLibrary and NextFile stay absent instead of being written as
// blanks, while the other settings are saved with their defaults.
TEST_F(SetupDialogTest, OkWithoutALibrarySavesEverythingButTheLibrary) {
  startSetup();
  click(*app->TheSetupDialog, IDOK);
  EXPECT_EQ(settingInFile("Setup", "DisplayInterval"), "10");
  EXPECT_EQ(settingInFile("Setup", "Pictures"), "1");
  EXPECT_EQ(settingInFile("Setup", "CurrentLibrary"), "(none)");
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "(none)");
}

TEST_F(SetupDialogTest, DeleteRemovesTheLibraryForBothWorlds) {
  twoLibraries();
  setting("Setup", "CurrentLibrary", "L1");
  startSetup();
  // The fixture answers message boxes with IDOK, so the yes that confirms a deletion has to be
  // given here.
  answer = [](const MessageBoxRecord&) { return IDYES; };
  click(*app->TheSetupDialog, C::DeleteLibrary);
  EXPECT_EQ(combo().GetCount(), 1);
  EXPECT_EQ(settingInFile("Libraries", "L1"), "(none)");
  // Pressed without choosing a library again: after the first deletion the remaining one is
  // selected, so this click removes it.
  click(*app->TheSetupDialog, C::DeleteLibrary);
  EXPECT_EQ(combo().GetCount(), 0);
  // Drops what the two deletions recorded, so the single box counted below is the refusal.
  boxes.clear();
  click(*app->TheSetupDialog, C::DeleteLibrary);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No libraries exist to delete !");
  EXPECT_EQ(boxes[0].caption, "Field error");
}

TEST_F(SetupDialogTest, NewAndEditRunTheLibraryEditorAndANewLibraryStartsTheSaverAtItsFirstEntry) {
  twoLibraries();
  setting("Setup", "CurrentLibrary", "L0");
  setting("Setup", "NextFile", "5");
  // Points the library editor at the folder that holds the two pictures, so its file list has a
  // first row to add.
  setting("Setup", "CurrentDirectory", home.path().string());
  startSetup();
  auto typeName = [this](TLibraryDialog& editor, const char* name) {
    auto* edit = qobject_cast<QLineEdit*>(control(editor, LibraryDialogControl::LibraryName));
    edit->clear();
    QTest::keyClicks(edit, name);
  };

  whenModalOpens<TLibraryDialog>([&](TLibraryDialog& editor) {
    ClickListRow(qobject_cast<QListWidget*>(control(editor, LibraryDialogControl::FileList)), 0);
    click(editor, LibraryDialogControl::AddFile);
    typeName(editor, "Fresh");
    click(editor, IDOK);
  });
  click(*app->TheSetupDialog, C::NewLibrary);
  // With L0 and L1 taken, the new library becomes L2. It appears as the third entry and is
  // selected at once, which is why Edit below works on it without another choice.
  ASSERT_EQ(combo().GetCount(), 3);
  EXPECT_EQ(combo().GetString(2), "Fresh");
  EXPECT_EQ(combo().GetSelIndex(), 2);

  whenModalOpens<TLibraryDialog>([&](TLibraryDialog& editor) {
    typeName(editor, "Fresher");
    click(editor, IDOK);
  });
  click(*app->TheSetupDialog, C::EditLibrary);
  EXPECT_EQ(combo().GetString(2), "Fresher");

  click(*app->TheSetupDialog, IDOK);
  EXPECT_EQ(settingInFile("Setup", "CurrentLibrary"), "L2");
  // The current library changed from L0 to L2, so the stored 5 gives way to 1.
  EXPECT_EQ(settingInFile("Setup", "NextFile"), "1");
}

TEST_F(SetupDialogTest, EffectsCdAudioAndPaletteOpenTheirDialogsWhoseChoicesStayAfterCancel) {
  startSetup();
  const struct {
    ControlId button;
    const char* dialog;
    const char* section;
    const char* key;
  } cases[] = {{C::Effects, "DIALOG_3", "Effects", "EffectSpeed"},
               {C::CdAudio, "DIALOG_4", "CD Audio", "PlayOrder"},
               {C::Palette, "DIALOG_7", "MainSetup", "Palette"}};
  for (const auto& c : cases) {
    whenModalOpens<TDialog>([&](TDialog& opened) {
      EXPECT_EQ(opened.Template()->name, c.dialog);
      EXPECT_EQ(opened.Parent, app->TheSetupDialog);
      // OK in the inner dialog writes its section straight away. Cancel in the setup dialog
      // afterwards does not take that back.
      click(opened, IDOK);
    });
    click(*app->TheSetupDialog, c.button);
  }
  click(*app->TheSetupDialog, IDCANCEL);
  EXPECT_TRUE(programEnded());
  // The settings file started empty, so any value other than "(none)" was written by the inner
  // dialog.
  for (const auto& c : cases) EXPECT_NE(settingInFile(c.section, c.key), "(none)") << c.dialog;
}

TEST_F(SetupDialogTest, HelpOpensTopic34AndClosingTheDialogClosesIt) {
  startSetup();
  click(*app->TheSetupDialog, IDHELP);
  ASSERT_EQ(helpCalls.size(), 1u);
  EXPECT_EQ(helpCalls[0].file, "lumavist.hlp");
  EXPECT_EQ(helpCalls[0].command, HELP_CONTEXT);
  EXPECT_EQ(helpCalls[0].data, 34u);
  // Help was opened before, so closing the dialog sends one more call, the quit.
  click(*app->TheSetupDialog, IDCANCEL);
  ASSERT_EQ(helpCalls.size(), 2u);
  EXPECT_EQ(helpCalls[1].command, HELP_QUIT);
}

}  // namespace
