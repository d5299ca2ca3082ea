/*
 * Drives the Effects, CD Audio and Palette dialogs with real mouse clicks and keystrokes and
 * compares what they show with the settings stored before and what they write with the settings
 * file afterwards. A test usually stores some keys, starts the program and hands
 * openFromMainDialog a lambda that works the dialog while it is open. The helpers that read or
 * press controls go through the shared `dialog` pointer, so they belong inside that lambda. Checks
 * on the settings file come after openFromMainDialog has returned.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "display/effects/EffectTable.h"
#include "display/effects/SelectedEffects.h"
#include "platform/ui/HelpViewerWidget.h"
#include "resources/Dialog3.h"
#include "resources/Dialog4.h"
#include "resources/Dialog5.h"
#include "resources/Dialog7.h"
#include "windows/SlideWindow.h"

namespace {

// The stored form of a full selection: row numbers from 0 to 36 joined by commas, without spaces.
// It is spelt out rather than built from EFFECT_COUNT, so a change in the number of effects needs
// a change here too.
constexpr const char* kAllEffects =
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36";

// The Effects, CD Audio and Palette dialogs, opened as the user opens them: from the main
// dialog's buttons, worked while their modal loop runs.
class SettingsDialogsTest : public ShowFixture {
 protected:
  // Presses the main dialog's button; `act` works the dialog it opens. A dialog that `act`
  // leaves open is closed with its close button.
  void openFromMainDialog(ControlId button, const std::function<void()>& act) {
    // Set once a modal dialog has been found. An ASSERT inside the lambda returns from the lambda
    // alone, so the function below still runs on and checks this flag.
    bool opened = false;
    // Queued before the click, because the click does not return until the dialog has closed. The
    // zero timer fires on a turn of the event loop, which by then is the dialog's own. Capturing
    // locals by reference works because this frame is still on the stack at that time.
    QTimer::singleShot(0, [&] {
      dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      opened = true;
      act();
      // Also reached when an ASSERT cuts `act` short: without this close the dialog would stay
      // open and the click below would not return. Only the pointer's value is compared, so it
      // does not matter that `act` may already have closed the dialog.
      if (QApplication::activeModalWidget() == dialog) dialog->close();
    });
    click(mainDialog(), button);
    EXPECT_TRUE(opened);
    dialog = nullptr;
  }

  // Finds a control by its dynamic "controlId" property. The isValid test comes first because a
  // child without the property would otherwise read as 0 and could match an id of 0. An id that is
  // not in the dialog is recorded as a failure and gives null.
  QWidget* inDialog(ControlId id) const {
    for (QWidget* child : dialog->findChildren<QWidget*>())
      if (child->property("controlId").isValid() && child->property("controlId").toInt() == id) return child;
    ADD_FAILURE() << "no control " << id.value();
    return nullptr;
  }
  // Takes a bare Qt widget, where the fixture's click needs a TWindowsObject. The events are
  // processed at once so that the next check already sees the effect of the press.
  void press(ControlId id) {
    QTest::mouseClick(inDialog(id), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  bool checked(ControlId id) const { return qobject_cast<QAbstractButton*>(inDialog(id))->isChecked(); }
  QListWidget* effectList() const { return qobject_cast<QListWidget*>(inDialog(EffectsDialogControl::EffectList)); }
  std::string speed() const {
    return qobject_cast<QLineEdit*>(inDialog(EffectsDialogControl::Speed))->text().toStdString();
  }
  // Empties the field, then types key by key, so that the field's own length limit acts as it does
  // for a user: typing "123456" leaves "12345".
  void typeSpeed(const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(inDialog(EffectsDialogControl::Speed));
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  QComboBox* orderCombo() const { return qobject_cast<QComboBox*>(inDialog(EffectsDialogControl::Order)); }
  // Walks the rows from top to bottom, so the result is ascending whatever order they were
  // selected in and can be compared with a sorted list.
  std::vector<int> selectedEffects() const {
    std::vector<int> rows;
    for (int row = 0; row < effectList()->count(); ++row)
      if (effectList()->item(row)->isSelected()) rows.push_back(row);
    return rows;
  }
  // visualItemRect is relative to the viewport, so the row is scrolled into view first and the
  // viewport, not the list itself, receives the click. A click toggles one row and leaves the
  // others as they are.
  void clickEffect(int row) {
    QListWidget* list = effectList();
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  // Null outside openFromMainDialog. inDialog dereferences it without a check.
  QWidget* dialog = nullptr;
};

TEST_F(SettingsDialogsTest, EffectsWithNothingStoredListsEveryEffectSelectedAndOkWritesTheDefaults) {
  startProgram();
  std::vector<std::string> names;
  // The names are copied out as strings because the list cannot be read once the dialog has
  // closed.
  openFromMainDialog(MainDialogControl::Effects, [&] {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Display Effects");
    for (int row = 0; row < effectList()->count(); ++row)
      names.push_back(effectList()->item(row)->text().toStdString());
    EXPECT_EQ(selectedEffects().size(), size_t(EFFECT_COUNT));
    EXPECT_EQ(orderCombo()->currentText().toStdString(), "Random");
    EXPECT_EQ(orderCombo()->count(), 2);
    EXPECT_EQ(orderCombo()->itemText(0).toStdString(), "Sequential");
    EXPECT_EQ(speed(), "150");
    press(IDOK);
  });
  // A fatal check, because the loop below indexes `names` up to EFFECT_COUNT and would run past
  // the end of a shorter list.
  ASSERT_EQ(names.size(), size_t(EFFECT_COUNT));
  for (EffectId effect = 0; effect < EFFECT_COUNT; ++effect) EXPECT_EQ(names[effect], FindEffect(effect)->Name);
  EXPECT_EQ(names[0], "Fast Display");
  EXPECT_EQ(settingInFile("Effects", "SelectedEffects"), kAllEffects);
  EXPECT_EQ(settingInFile("Effects", "EffectSpeed"), "150");
  // The order is stored as the combo's index: 0 for Sequential, 1 for Random.
  EXPECT_EQ(settingInFile("Effects", "EffectsOrder"), "1");
}

TEST_F(SettingsDialogsTest, EffectsAreStoredInAscendingOrderWhateverOrderTheyWereClickedIn) {
  setting("Effects", "SelectedEffects", "4,9");
  setting("Effects", "EffectsOrder", "0");
  startProgram();
  openFromMainDialog(MainDialogControl::Effects, [&] {
    EXPECT_EQ(selectedEffects(), std::vector<int>({4, 9}));
    EXPECT_EQ(orderCombo()->currentText().toStdString(), "Sequential");
    // Clears the stored 4 and 9 first. Clicks only toggle single rows, so both would otherwise
    // turn up in the stored list beside 2, 7 and 30.
    press(EffectsDialogControl::SelectNone);
    EXPECT_TRUE(selectedEffects().empty());
    for (int row : {30, 2, 7, 36, 36}) clickEffect(row);  // a second click takes 36 away again
    press(IDOK);
  });
  EXPECT_EQ(settingInFile("Effects", "SelectedEffects"), "2,7,30");
  EXPECT_EQ(settingInFile("Effects", "EffectsOrder"), "0");

  // Opened again in the same run: the dialog has to show what the first OK wrote, without a
  // restart of the program.
  openFromMainDialog(MainDialogControl::Effects, [&] {
    EXPECT_EQ(selectedEffects(), std::vector<int>({2, 7, 30}));
    press(EffectsDialogControl::SelectAll);
    EXPECT_EQ(selectedEffects().size(), size_t(EFFECT_COUNT));
    press(IDOK);
  });
  EXPECT_EQ(settingInFile("Effects", "SelectedEffects"), kAllEffects);
}

// Shows that a slide window keeps the settings in force when it was opened. The first window
// starts with effects 1 and 2 and palette 0, both dialogs are then changed, and only the second
// window gets the new values.
TEST_F(SettingsDialogsTest, SelectNoneStoresABlankThatGivesNewWindowsNoEffectsWhileOpenOnesKeepTheirs) {
  library(0, "Holiday", {picture("red.bmp", kRed)});
  // Has to follow library(), which stores a blank selection of its own.
  setting("Effects", "SelectedEffects", "1,2");
  setting("MainSetup", "Palette", "0");
  startProgram();
  click(mainDialog(), MainDialogControl::Start);
  ASSERT_NE(slide(0), nullptr);

  openFromMainDialog(MainDialogControl::Effects, [&] {
    press(EffectsDialogControl::SelectNone);
    press(IDOK);
  });
  EXPECT_EQ(settingInFile("Effects", "SelectedEffects"), "") << "a blank, not the missing key's default";
  // A blank value loads as no list at all. A missing key is a different case: there the dialog
  // shows every effect selected.
  EXPECT_EQ(LoadSelectedEffects(), std::nullopt);
  openFromMainDialog(MainDialogControl::Palette, [&] {
    press(PaletteDialogControl::FixedPalette);
    press(PaletteDialogControl::ClearScreen);
    press(IDOK);
  });

  click(mainDialog(), MainDialogControl::Start);
  ASSERT_NE(slide(1), nullptr);
  EXPECT_EQ(slide(0)->EffectList, std::vector<int>({1, 2}));
  EXPECT_EQ(slide(0)->Render.Palette, 0);
  EXPECT_FALSE(slide(0)->Render.ClearScreen);
  EXPECT_EQ(slide(1)->EffectList, std::nullopt);
  EXPECT_EQ(slide(1)->Render.Palette, 1);
  EXPECT_TRUE(slide(1)->Render.ClearScreen);

  // The new window draws its picture straight on; the old one still runs its effects.
  serve(3);
  EXPECT_EQ(shownColour(*slide(1)), kRed);
  EXPECT_EQ(slide(1)->Render.RepaintBitmap, nullptr);
  EXPECT_NE(slide(0)->Render.RepaintBitmap, nullptr);
}

// Pins down the order of the writes on OK: first the selection, then the check of the speed, then
// speed and order. A refused speed therefore leaves a new selection in the file while the other
// two keys keep their old values.
TEST_F(SettingsDialogsTest, TheSpeedIsStoredTrimmedAndAnythingButDigitsKeepsTheDialogOpen) {
  setting("Effects", "EffectSpeed", "90");
  setting("Effects", "EffectsOrder", "0");
  startProgram();
  // " 200 " fills the five characters exactly, spaces included, and is trimmed to "200". "00000"
  // is stored as typed, so the value is kept as text and not rewritten as a number. Three spaces
  // are refused like an empty field, and a minus sign does not count as a digit.
  const struct {
    const char* typed;
    const char* stored;  // null: refused
  } cases[] = {
      {" 200 ", "200"}, {"0", "0"},    {"00000", "00000"}, {"123456", "12345"},  // the field takes five characters
      {"2a0", nullptr}, {"", nullptr}, {"   ", nullptr},   {"-5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed '") + c.typed + "'");
    // Differs from the 3 selected below, so finding "3" in the file proves a write in this very
    // case and not in an earlier one.
    setting("Effects", "SelectedEffects", "5");
    boxes.clear();
    bool stillOpen = false;
    openFromMainDialog(MainDialogControl::Effects, [&] {
      press(EffectsDialogControl::SelectNone);
      clickEffect(3);
      typeSpeed(c.typed);
      // The stored order is 0, so choosing 1 shows afterwards whether OK got past the speed check.
      orderCombo()->setCurrentIndex(1);
      press(IDOK);
      // Read inside the lambda, because openFromMainDialog closes a dialog that is still open and
      // the difference would be lost after it returns.
      stillOpen = QApplication::activeModalWidget() == dialog;
    });
    EXPECT_EQ(settingInFile("Effects", "SelectedEffects"), "3") << "the selection is written first";
    if (c.stored) {
      EXPECT_FALSE(stillOpen);
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(settingInFile("Effects", "EffectSpeed"), c.stored);
      EXPECT_EQ(settingInFile("Effects", "EffectsOrder"), "1");
      // Puts the old values back so that the next case again starts from 90 and 0. A refused case
      // needs no such reset, since it writes neither key.
      setting("Effects", "EffectSpeed", "90");
      setting("Effects", "EffectsOrder", "0");
    } else {
      EXPECT_TRUE(stillOpen);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, "Speed must be numeric");
      EXPECT_EQ(boxes[0].caption, "Field error");
      EXPECT_EQ(boxes[0].flags, MB_OK);
      EXPECT_EQ(settingInFile("Effects", "EffectSpeed"), "90");
      EXPECT_EQ(settingInFile("Effects", "EffectsOrder"), "0");
    }
  }
}

// The combo has two entries, so a stored 5 leaves it without a current one, index -1. OK then
// writes 1, the same value as for a missing key, and neither the 5 nor the -1.
TEST_F(SettingsDialogsTest, AnOrderOutOfRangeShowsNoneAndOkStoresRandom) {
  setting("Effects", "EffectsOrder", "5");
  startProgram();
  openFromMainDialog(MainDialogControl::Effects, [&] {
    EXPECT_EQ(orderCombo()->currentIndex(), -1);
    press(IDOK);
  });
  EXPECT_EQ(settingInFile("Effects", "EffectsOrder"), "1");
}

TEST_F(SettingsDialogsTest, CancelWritesNothing) {
  startProgram();
  openFromMainDialog(MainDialogControl::Effects, [&] {
    press(EffectsDialogControl::SelectNone);
    typeSpeed("7");
    press(IDCANCEL);
  });
  openFromMainDialog(MainDialogControl::CdAudio, [&] {
    press(CdAudioDialogControl::RandomOrder);
    press(CdAudioDialogControl::FromPoint);
    press(IDCANCEL);
  });
  openFromMainDialog(MainDialogControl::Palette, [&] {
    press(PaletteDialogControl::FixedPalette);
    press(PaletteDialogControl::ClearScreen);
  });  // closed with the window's close button
  // None of these keys exists when the program starts, so "(none)", the fallback that
  // settingInFile passes, proves that no key was created. An unwanted write of a default value
  // would show up too.
  for (const auto& [section, key] :
       std::initializer_list<std::pair<const char*, const char*>>{{"Effects", "SelectedEffects"},
                                                                  {"Effects", "EffectSpeed"},
                                                                  {"Effects", "EffectsOrder"},
                                                                  {"CD Audio", "PlayOrder"},
                                                                  {"CD Audio", "ResumeMode"},
                                                                  {"MainSetup", "Palette"},
                                                                  {"MainSetup", "ClearScreen"}})
    EXPECT_EQ(settingInFile(section, key), "(none)") << key;
}

TEST_F(SettingsDialogsTest, CdAudioChecksTheButtonOfEachStoredValueAndOkWritesTheChecked) {
  using C = CdAudioDialogControl;
  // The case with nulls must stay first: every case ends with OK, which writes both keys, so a
  // later one would no longer meet an empty section. Values without a button, such as 3 and 7,
  // show the buttons of value 0 and are written back as "0". In the fifth case a stored 0/0
  // becomes "2"/"2" after the two presses.
  const struct {
    const char* playOrder;  // null: no "CD Audio" section
    const char* resumeMode;
    ControlId playButton, resumeButton;
    ControlId pressPlay, pressResume;  // 0: leave as shown
    const char* writtenPlay;
    const char* writtenResume;
  } cases[] = {
      {nullptr, nullptr, C::NoCdAudio, C::FromScratch, 0, 0, "0", "0"},
      {"3", "7", C::NoCdAudio, C::FromScratch, 0, 0, "0", "0"},
      {"1", "1", C::InSequence, C::FromPoint, 0, 0, "1", "1"},
      {"2", "2", C::RandomOrder, C::FromTrackStart, 0, 0, "2", "2"},
      {"0", "0", C::NoCdAudio, C::FromScratch, C::RandomOrder, C::FromTrackStart, "2", "2"},
      {"2", "2", C::RandomOrder, C::FromTrackStart, C::InSequence, C::FromPoint, "1", "1"},
  };
  startProgram();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.playOrder ? c.playOrder : "none") + "/" + (c.resumeMode ? c.resumeMode : "none"));
    if (c.playOrder) {
      setting("CD Audio", "PlayOrder", c.playOrder);
      setting("CD Audio", "ResumeMode", c.resumeMode);
    }
    openFromMainDialog(MainDialogControl::CdAudio, [&] {
      EXPECT_EQ(dialog->windowTitle().toStdString(), "CD Audio");
      // Goes through both groups in full, so that a group with two checked buttons, or with none,
      // fails as well.
      for (ControlId id : {C::NoCdAudio, C::InSequence, C::RandomOrder})
        EXPECT_EQ(checked(id), id == c.playButton) << id.value();
      for (ControlId id : {C::FromScratch, C::FromPoint, C::FromTrackStart})
        EXPECT_EQ(checked(id), id == c.resumeButton) << id.value();
      if (c.pressPlay != 0) press(c.pressPlay);
      if (c.pressResume != 0) press(c.pressResume);
      press(IDOK);
    });
    EXPECT_EQ(settingInFile("CD Audio", "PlayOrder"), c.writtenPlay);
    EXPECT_EQ(settingInFile("CD Audio", "ResumeMode"), c.writtenResume);
  }
}

TEST_F(SettingsDialogsTest, PaletteChecksTheStoredChoicesAndOkWritesBothKeys) {
  using C = PaletteDialogControl;
  // As in the CD Audio test, the case with nulls has to come first. A stored palette of 7 shows
  // the fixed palette and is written back as 1, so what OK writes comes from the buttons and not
  // from the old number. The third case stores 7 and 1 afresh, then picks the other radio button
  // and toggles the box off, which gives "0" and "0".
  const struct {
    const char* palette;  // null: not stored
    const char* clear;
    ControlId shownRadio;
    bool shownClear;
    ControlId pressRadio;  // 0: leave as shown
    bool toggleClear;
    const char* writtenPalette;
    const char* writtenClear;
  } cases[] = {
      {nullptr, nullptr, C::PicturePalette, false, 0, false, "0", "0"},
      {"7", "1", C::FixedPalette, true, 0, false, "1", "1"},
      {"7", "1", C::FixedPalette, true, C::PicturePalette, true, "0", "0"},
      {"0", "0", C::PicturePalette, false, C::FixedPalette, true, "1", "1"},
  };
  startProgram();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.palette ? c.palette : "none") + "/" + (c.clear ? c.clear : "none"));
    if (c.palette) {
      setting("MainSetup", "Palette", c.palette);
      setting("MainSetup", "ClearScreen", c.clear);
    }
    openFromMainDialog(MainDialogControl::Palette, [&] {
      EXPECT_EQ(dialog->windowTitle().toStdString(), "Palette Options");
      EXPECT_EQ(checked(C::PicturePalette), c.shownRadio == C::PicturePalette);
      EXPECT_EQ(checked(C::FixedPalette), c.shownRadio == C::FixedPalette);
      EXPECT_EQ(checked(C::ClearScreen), c.shownClear);
      if (c.pressRadio != 0) press(c.pressRadio);
      if (c.toggleClear) press(C::ClearScreen);
      press(IDOK);
    });
    EXPECT_EQ(settingInFile("MainSetup", "Palette"), c.writtenPalette);
    EXPECT_EQ(settingInFile("MainSetup", "ClearScreen"), c.writtenClear);
  }
}

TEST_F(SettingsDialogsTest, EachDialogOpensItsHelpTopicAndQuitsHelpAsItGoesOnlyWhenHelpOpened) {
  // Both OK and Cancel occur in `closeWith`, so that quitting help is not tied to one way of
  // closing the dialog.
  const struct {
    ControlId button;
    uint32_t context;
    ControlId closeWith;
  } dialogs[] = {
      {MainDialogControl::Effects, 16, IDOK},
      {MainDialogControl::CdAudio, 17, IDCANCEL},
      {MainDialogControl::Palette, 18, IDOK},
  };
  startProgram();
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.context);
    helpCalls.clear();
    openFromMainDialog(d.button, [&] {
      press(IDHELP);
      ASSERT_EQ(helpCalls.size(), 1u);
      EXPECT_EQ(helpCalls[0].file, "lumavist.hlp");
      EXPECT_EQ(helpCalls[0].command, HELP_CONTEXT);
      EXPECT_EQ(helpCalls[0].data, d.context);
      press(d.closeWith);
    });
    // The second call is made while the dialog closes. It carries the quit command and no file
    // name.
    ASSERT_EQ(helpCalls.size(), 2u);
    EXPECT_EQ(helpCalls[1].command, HELP_QUIT);
    EXPECT_EQ(helpCalls[1].file, "");

    // Help never opened, or the help file missing: nothing to quit.
    helpCalls.clear();
    openFromMainDialog(d.button, [&] { press(d.closeWith); });
    EXPECT_TRUE(helpCalls.empty());
    // Returning false plays a help file that cannot be opened. The request is still recorded, but
    // the dialog must not follow it with HELP_QUIT, so the count stays at one.
    SetHelpRecorder([this](const HelpCall& call) {
      helpCalls.push_back(call);
      return false;
    });
    openFromMainDialog(d.button, [&] {
      press(IDHELP);
      press(d.closeWith);
    });
    EXPECT_EQ(helpCalls.size(), 1u);
    // Back to a recorder that reports success; the next dialog in the loop starts by expecting
    // help to open.
    SetHelpRecorder([this](const HelpCall& call) {
      helpCalls.push_back(call);
      return true;
    });
  }
}

TEST_F(SettingsDialogsTest, TheHelpViewerWorksOverItsModalDialogAndClosesWithIt) {
  std::filesystem::copy_file(std::string(LUMAVIST_BINARY_DIR) + "/lumavist.hlp", home.path() / "lumavist.hlp");
  // Takes the fixture's recorder away, so the help request reaches the real viewer, which needs
  // the help file copied above.
  SetHelpRecorder({});
  startProgram();
  openFromMainDialog(MainDialogControl::CdAudio, [&] {
    press(IDHELP);
    HelpViewerWidget* viewer = dialog->findChild<HelpViewerWidget*>();
    ASSERT_NE(viewer, nullptr) << "the viewer belongs to the dialog, which does not block it";
    EXPECT_TRUE(viewer->isVisible());
    // Although it is a child of the dialog, the viewer is a top-level window of its own. Topic
    // "17" is the context number of the CD Audio dialog.
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->currentTopic(), "17");
    press(IDCANCEL);
  });
  // Lets pending deletions run before the windows are counted. A viewer that still exists but is
  // hidden passes the check below.
  settle();
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<HelpViewerWidget*>(window) && window->isVisible()) << "help closed with its dialog";
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
