/*
 * Works slide windows as a user does, by buttons, keys, resizes and the main dialog, and reads the
 * result from the colour at the centre of the picture area, the window's state, the boxes and the
 * settings. A test stores its settings and library first, then starts the program, and after that
 * takes turns between moving the clock and calling serve, which loads the next picture and shows
 * it when its time has come. Queued events are handled by settle. A click that opens a modal
 * dialog does not return until the dialog is answered, so the answer is queued before the click.
 */
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "ShowFixture.h"
#include "dialogs/MainDialog.h"
#include "media/CdPlayer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Window.h"
#include "resources/Dialog5.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "support/MediaLog.h"
#include "windows/SlideWindow.h"

namespace {

// The ids of the buttons in a slide window's bar, by which click and controlById find them.
enum : int { kStop = 101, kMode = 102, kPrevious = 103, kNext = 104, kGoto = 105, kFullScreen = 106 };

// A key as the keyboard gives it: the key, the text it types and the modifiers held.
struct KeyPress {
  // Goes into failure messages and takes no part in the event.
  const char* name;
  Qt::Key key;
  // Empty for a key that types nothing, such as F11.
  const char* text;
  Qt::KeyboardModifiers modifiers;
};
// Three of these share Key_Q, so the modifiers must travel with the key: plain or shifted it
// closes one window, with Ctrl it ends the program.
const KeyPress kP{"p", Qt::Key_P, "p", {}}, kQ{"q", Qt::Key_Q, "q", {}},
    kShiftQ{"Shift+Q", Qt::Key_Q, "Q", Qt::ShiftModifier}, kCtrlW{"Ctrl+W", Qt::Key_W, "w", Qt::ControlModifier},
    kCtrlQ{"Ctrl+Q", Qt::Key_Q, "q", Qt::ControlModifier};

// Adds the common library, the two ways to open a show and the answering of modal dialogs to the
// program fixture. The window reference that startShow returns is good only until that window
// closes.
class SlideWindowTest : public ShowFixture {
 protected:
  void press(TWindowsObject& window, const KeyPress& k) {
    // Click sends the press and the release. The event goes to the window's host widget directly,
    // so the window need not have the keyboard focus.
    QTest::sendKeyEvent(QTest::Click, window.host(), k.key, QString::fromLatin1(k.text), k.modifiers);
  }
  // Red, green, a sound, blue: the library most tests step through.
  void fourEntries() {
    // Entries are numbered from 1, so red is 1, green 2, the sound 3 and blue 4. ShownIndex and
    // CurrentIndex are compared with these numbers, while rows in the Goto list count from 0.
    library(0, "Colours",
            {picture("red.bmp", kRed), picture("green.bmp", kGreen), sound("chime.wav"), picture("blue.bmp", kBlue)});
    setting("MainSetup", "DisplayInterval", "2");
  }
  TSlideWindow& startShow(bool automatic = true) {
    startProgram();
    // The mode must be chosen before Start, because a window takes it from the main dialog as it
    // opens.
    if (!automatic) click(mainDialog(), MainDialogControl::ManualAdvance);
    click(mainDialog(), MainDialogControl::Start);
    EXPECT_NE(slide(), nullptr);
    return *slide();
  }
  void decodedForItsAreaAndAgainWhenTheAreaGrows(const std::string& kind);
  // Answers the next modal dialog by pressing its button of that id, once it is up.
  void answerModal(ControlId id, std::function<void(QWidget*)> before = {}) {
    // A zero timer fires once events are handled again, which is inside the dialog's own loop.
    // Call this before the click that opens the dialog: after it would be too late, as that click
    // is still waiting for the answer.
    QTimer::singleShot(0, [id, before] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      // Runs before the button is pressed, while the dialog's list can still be read or its row
      // changed.
      if (before) before(modal);
      for (QWidget* child : modal->findChildren<QWidget*>())
        if (child->property("controlId").toInt() == id) QTest::mouseClick(child, Qt::LeftButton);
    });
  }
};

TEST_F(SlideWindowTest, AnAutomaticShowStartsAtOnceAndAdvancesAfterTheInterval) {
  fourEntries();
  TSlideWindow& show = startShow();
  EXPECT_EQ(show.Title, "Colours");
  EXPECT_EQ(show.controlById(kMode)->GetText(), "Manual");
  serve();
  EXPECT_EQ(shownColour(show), kRed);
  serve(3);
  EXPECT_EQ(shownColour(show), kRed);  // the next one is loaded and waits for its time
  // The interval is 2 s, and the advance comes when the clock is past the deadline, not on it;
  // hence 2001 rather than 2000.
  now += 2001;
  serve();
  EXPECT_EQ(shownColour(show), kGreen);
  // Here the clock moves before a service has looked beyond green, so the sound is met after the
  // deadline and blue waits one interval more. In the test of Next and Previous below, the
  // services run before the deadline and blue follows as soon as it has passed.
  now += 2001;
  serve(3);  // the sound is passed by the look-ahead, blue waits
  EXPECT_EQ(shownColour(show), kGreen);
  now += 2001;
  serve();
  EXPECT_EQ(shownColour(show), kBlue);
}

TEST_F(SlideWindowTest, NextAndPreviousWrapAtTheEndsAndPassOverTheSound) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  EXPECT_EQ(show.controlById(kMode)->GetText(), "Auto");
  EXPECT_EQ(shownColour(show), kRed);  // a manual show opens on its first entry
  // From green, Next goes over entry 3 to blue, and from blue Previous goes over it to green. From
  // red, Previous wraps to blue.
  const struct {
    int button;
    uint32_t colour;
  } steps[] = {{kNext, kGreen},     {kNext, kBlue},    {kNext, kRed},     {kPrevious, kBlue},
               {kPrevious, kGreen}, {kPrevious, kRed}, {kPrevious, kBlue}};
  for (const auto& step : steps) {
    // By the click the look-ahead has moved on, and the step must still count from the shown
    // picture: with red shown and entry 2 loaded, Previous has to give blue.
    serve(2);  // the look-ahead runs between the clicks
    click(show, step.button);
    EXPECT_EQ(shownColour(show), step.colour) << step.button;
  }
  now += 10000;
  serve(3);
  EXPECT_EQ(shownColour(show), kBlue);  // manual: time alone shows nothing new
}

TEST_F(SlideWindowTest, KeysStepTheShowAndHomeAndEndJump) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  // Each row starts from the picture the row before left on screen, so the order matters. End goes
  // from green to entry 4, Home from there to entry 1, and Page Up from entry 1 wraps to blue.
  const struct {
    Qt::Key key;
    uint32_t colour;
  } keys[] = {{Qt::Key_Right, kGreen},     {Qt::Key_Space, kBlue}, {Qt::Key_PageDown, kRed}, {Qt::Key_Left, kBlue},
              {Qt::Key_Backspace, kGreen}, {Qt::Key_End, kBlue},   {Qt::Key_Home, kRed},     {Qt::Key_PageUp, kBlue}};
  for (const auto& k : keys) {
    serve();
    QTest::keyClick(show.host(), k.key);
    settle();
    EXPECT_EQ(shownColour(show), k.colour) << k.key;
  }
}

TEST_F(SlideWindowTest, KeysToggleTheAdvanceAsItsButtonAndFullScreenAndEscapeOnlyLeavesFullScreen) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  ASSERT_EQ(shownColour(show), kRed);
  // The expected states add up from row to row: P makes the show manual, Pause automatic again,
  // Shift+P manual once more. Ctrl+P must change nothing, and Escape outside full screen must
  // neither change the mode nor close the window.
  const struct {
    KeyPress key;
    bool manual, fullScreen;
  } presses[] = {
      {kP, true, false},
      {{"Pause", Qt::Key_Pause, "", {}}, false, false},
      {{"Shift+P", Qt::Key_P, "P", Qt::ShiftModifier}, true, false},
      {{"Ctrl+P", Qt::Key_P, "p", Qt::ControlModifier}, true, false},
      {{"Escape", Qt::Key_Escape, "\x1b", {}}, true, false},
      {{"F", Qt::Key_F, "f", {}}, true, true},
      {{"Escape", Qt::Key_Escape, "\x1b", {}}, true, false},
      {{"F11", Qt::Key_F11, "", {}}, true, true},
      {{"F11", Qt::Key_F11, "", {}}, true, false},
  };
  for (const auto& p : presses) {
    press(show, p.key);
    settle();
    EXPECT_EQ(show.ManualMode, p.manual) << p.key.name;
    EXPECT_EQ(show.controlById(kMode)->GetText(), p.manual ? "Auto" : "Manual") << p.key.name;
    EXPECT_EQ(show.FullScreen, p.fullScreen) << p.key.name;
    // The clock stands still throughout, so red must stay even in the row where the show is
    // automatic, and the full screen redraws must bring red back.
    EXPECT_EQ(shownColour(show), kRed) << p.key.name;
    EXPECT_EQ(openSlides(), 1) << p.key.name;
  }
  click(show, kMode);
  EXPECT_FALSE(show.ManualMode) << "the key and the button turn the same switch";
}

// The close box, q and Ctrl+W take one way out: the CD position is saved, the slot is free for the
// next Start and the table is served without the window.
TEST_F(SlideWindowTest, QAndCtrlWCloseTheWindowAsItsCloseBoxDoes) {
  fourEntries();
  CdLog cd;
  cd.tracks = 12;
  cd.length = 3692000;
  ASSERT_TRUE(WriteSetting(Setting::PlayOrder, "1"));
  startProgram();
  // The program now speaks to a drive that belongs to this test, so the pointer has to be put back
  // before the test returns.
  app->Media.cd = &cd;
  const struct {
    const char* name;
    std::function<void(TSlideWindow&)> close;
    // Different for each way, so that a position saved by the way before cannot pass for this
    // one's.
    CdTrackPosition position;  // where the CD stands when the window closes
    std::string saved;
  } ways[] = {
      {"the close box", [](TSlideWindow& show) { show.host()->close(); }, {1, 0, 10, 0}, "01:00:10:00"},
      {"q", [this](TSlideWindow& show) { press(show, kQ); }, {2, 0, 10, 0}, "02:00:10:00"},
      {"Shift+Q", [this](TSlideWindow& show) { press(show, kShiftQ); }, {3, 0, 10, 0}, "03:00:10:00"},
      {"Ctrl+W", [this](TSlideWindow& show) { press(show, kCtrlW); }, {4, 0, 10, 0}, "04:00:10:00"},
  };
  for (const auto& way : ways) {
    app->Media.cdStarted = false;  // each window is the run's first to play the CD
    cd.position = way.position;
    click(mainDialog(), MainDialogControl::Start);
    ASSERT_NE(slide(0), nullptr) << way.name;
    serve();
    // Takes out the commands sent while the window opened and played, so that the stop looked for
    // below belongs to the closing.
    cd.take();
    way.close(*slide(0));
    settle();
    EXPECT_EQ(openSlides(), 0) << way.name;
    EXPECT_FALSE(programEnded()) << way.name;
    EXPECT_EQ(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}), way.saved) << way.name;
    const std::vector<std::string> sent = cd.take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "stop"), sent.end()) << way.name;
    serve(2);
  }
  app->Media.cd = app->Cd.get();  // the program outlives this drive
}

TEST_F(SlideWindowTest, AKeyPressedDuringAShowStepActsWhenTheStepIsOver) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  {
    // While this object lives, a show step counts as in progress. The settle inside the block
    // handles the key event without its taking effect; the one after the block lets it act.
    ShowStepScope step;
    press(show, kP);
    settle();
    EXPECT_FALSE(show.ManualMode);
  }
  settle();
  EXPECT_TRUE(show.ManualMode);
  {
    ShowStepScope step;
    // Closing matters more than the mode switch: a step still running would go on using a window
    // that is gone.
    press(show, kQ);
    settle();
    EXPECT_EQ(openSlides(), 1) << "the window does not go under its step";
  }
  settle();
  EXPECT_EQ(openSlides(), 0);
}

// Ctrl+Q is the main dialog's Exit from any show window: what the dialog holds is saved and every
// window closes; an interval that is not a number keeps everything open, with the dialog's box.
TEST_F(SlideWindowTest, CtrlQEndsTheProgramAsTheMainDialogsExit) {
  fourEntries();
  startProgram();
  click(mainDialog(), MainDialogControl::Start);
  // The second Start opens another window in slot 1 and leaves the first one running.
  click(mainDialog(), MainDialogControl::Start);
  serve();
  ASSERT_EQ(openSlides(), 2);

  // Text that is not a number makes the dialog's Exit refuse, so this first Ctrl+Q must leave both
  // windows and the program as they are.
  typeInterval("x");
  press(*slide(1), kCtrlQ);
  settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Display Interval must be numeric");
  EXPECT_FALSE(programEnded());
  EXPECT_EQ(openSlides(), 2);

  typeInterval("7");
  press(*slide(1), kCtrlQ);
  settle();
  // The list of boxes is not cleared in between, so a count of one still means that the second
  // Ctrl+Q raised no box.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(programEnded());
  EXPECT_EQ(openSlides(), 0);
  EXPECT_EQ(settingInFile("MainSetup", "DisplayInterval"), "7");
}

// A dialog waiting for an answer is not dismissed under the user: Ctrl+Q brings it forward and
// nothing ends, then or when it is answered.
TEST_F(SlideWindowTest, CtrlQWhileADialogWaitsForAnAnswerBringsTheDialogForward) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  QWidget* waiting = nullptr;
  QWidget* activeAfterCtrlQ = nullptr;
  // All of this runs inside the click on Effects further down, while that dialog is open. The
  // locals taken by reference are still alive, because the click returns only after the dialog has
  // ended.
  QTimer::singleShot(0, [&] {
    waiting = QApplication::activeModalWidget();
    ASSERT_NE(waiting, nullptr);
    // Moves the activation away from the dialog first; otherwise the dialog could be the active
    // window without Ctrl+Q having done anything.
    show.host()->activateWindow();
    press(show, kCtrlQ);
    settle();
    activeAfterCtrlQ = QApplication::activeWindow();
    EXPECT_FALSE(programEnded());
    EXPECT_EQ(QApplication::activeModalWidget(), waiting);
    // Ends the dialog, without which the click on Effects would not return.
    QTest::keyClick(waiting, Qt::Key_Escape);
  });
  click(mainDialog(), MainDialogControl::Effects);
  // A failed ASSERT inside the timer leaves only the lambda, so this also tells whether the dialog
  // was found at all.
  EXPECT_NE(waiting, nullptr);
  EXPECT_EQ(activeAfterCtrlQ, waiting);
  // Gives a Ctrl+Q that had merely been put off the chance to act; the program must still be
  // running afterwards.
  serve(2);
  EXPECT_FALSE(programEnded());
  EXPECT_EQ(openSlides(), 1);
}

TEST_F(SlideWindowTest, AWindowWaitingForTheUserNeverHoldsUpAnAutomaticOne) {
  fourEntries();
  startProgram();
  // The choice is made anew before each Start, which gives manual windows in slots 0 and 2 and an
  // automatic one in slot 1 between them.
  for (const MainDialogControl advance :
       {MainDialogControl::ManualAdvance, MainDialogControl::AutomaticAdvance, MainDialogControl::ManualAdvance}) {
    click(mainDialog(), advance);
    click(mainDialog(), MainDialogControl::Start);
  }
  ASSERT_EQ(openSlides(), 3);
  TSlideWindow& automatic = *slide(1);
  serve(6);
  ASSERT_EQ(shownColour(automatic), kRed);
  // Drops what the earlier idle calls reported, so that the value compared below comes from the
  // single IdleAction in between.
  app->TakeIdleQuiet();
  app->IdleAction();
  // One past the deadline is the first moment at which the picture may change. The two manual
  // windows must not add an earlier or an endless wait of their own.
  EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{automatic.Deadline + 1}) << "the loop may sleep only until its deadline";
  now += 2001;
  serve(3);
  EXPECT_EQ(shownColour(automatic), kGreen);
  EXPECT_EQ(shownColour(*slide(0)), kRed);
  EXPECT_EQ(shownColour(*slide(2)), kRed);
}

TEST_F(SlideWindowTest, AfterNextOrPreviousTheShowGoesOnOneFullIntervalLater) {
  fourEntries();  // 2 s
  TSlideWindow& show = startShow();
  serve();
  ASSERT_EQ(shownColour(show), kRed);
  // With red shown at T, its deadline is T+2000. Next at T+1000 moves the deadline to T+3000, so
  // green is still there at T+2500 and blue comes at T+3001.
  now += 1000;
  serve();
  click(show, kNext);
  ASSERT_EQ(shownColour(show), kGreen);
  now += 1500;  // past the deadline that red's showing set, short of one after the click
  serve(3);
  EXPECT_EQ(shownColour(show), kGreen);
  now += 501;
  serve();
  EXPECT_EQ(shownColour(show), kBlue);
  now += 1000;
  serve();
  click(show, kPrevious);
  ASSERT_EQ(shownColour(show), kGreen);
  // Previous was clicked at T+4001, which sets the deadline to T+6001: at T+6000 green stays, and
  // at T+6002 blue is shown.
  now += 1999;
  serve(3);
  EXPECT_EQ(shownColour(show), kGreen);
  now += 2;
  serve();
  EXPECT_EQ(shownColour(show), kBlue);
}

TEST_F(SlideWindowTest, ClearBlanksTheWindowOnceBeforeTheFirstPicture) {
  fourEntries();
  setting("MainSetup", "Clear", "1");
  TSlideWindow& show = startShow();
  // Beside the buttons, in the bar's rows, which only the blanking reaches.
  const int x = show.surface().width() - 5, y = 5;
  // Paints the bar's rows white, so that a later blanking shows as black at the probe point and
  // its absence as white.
  auto whiten = [&] {
    if (WindowDC dc = GetDC(show)) PatBlt(*dc, 0, 0, show.surface().width(), show.ToolbarHeight, WHITENESS);
  };
  whiten();
  serve();
  ASSERT_EQ(shownColour(show), kRed);
  // The mask keeps the three colour bytes of the pixel and drops the top one.
  EXPECT_EQ(show.surface().pixel(x, y) & 0xFFFFFF, kBlack);
  // White again before the second picture: if every picture blanked the window, the probe point
  // would turn black once more.
  whiten();
  now += 2001;
  serve();
  ASSERT_EQ(shownColour(show), kGreen);
  EXPECT_EQ(show.surface().pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "blanked only once";
}

TEST_F(SlideWindowTest, EffectNumbersThatNameNoEffectAreLeftOut) {
  fourEntries();
  // The number 40 belongs to no effect. The window must then have no effect list at all and still
  // show its pictures.
  setting("Effects", "SelectedEffects", "40");
  TSlideWindow& show = startShow();
  serve();
  EXPECT_EQ(shownColour(show), kRed);
  EXPECT_FALSE(show.EffectList);
}

TEST_F(SlideWindowTest, ModeButtonNamesTheModeAClickSelects) {
  fourEntries();
  TSlideWindow& show = startShow();
  // The label runs opposite to the state: while ManualMode is true the button reads "Auto", as
  // that is what the next click brings.
  click(show, kMode);
  EXPECT_TRUE(show.ManualMode);
  EXPECT_EQ(show.controlById(kMode)->GetText(), "Auto");
  click(show, kMode);
  EXPECT_FALSE(show.ManualMode);
  EXPECT_EQ(show.controlById(kMode)->GetText(), "Manual");
}

TEST_F(SlideWindowTest, GotoCancelShowsTheSamePictureAgainAndOkShowsTheChosenLine) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  serve(2);
  click(show, kNext);
  ASSERT_EQ(shownColour(show), kGreen);
  serve(2);  // the look-ahead has blue ready
  // Blackens the area below the 27 rows of the bar, so that green seen after Cancel must have been
  // drawn anew and is not left over from before.
  if (WindowDC dc = GetDC(show)) PatBlt(*dc, 0, 27, 2000, 2000, BLACKNESS);
  ASSERT_EQ(shownColour(show), kBlack);

  // A list without a current row reports -1, so -2 can only mean that no list was read.
  int preselected = -2;
  answerModal(2, [&preselected](QWidget* dialog) {
    if (auto* list = dialog->findChild<QListWidget*>()) preselected = list->currentRow();
  });
  click(show, kGoto);
  settle();
  // Row 1 is entry 2, the green picture on screen. The look-ahead already holds blue, and the list
  // must not open on that.
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(shownColour(show), kGreen);
  EXPECT_EQ(show.ShownIndex, 2);

  answerModal(1, [](QWidget* dialog) {
    // Row 3 is entry 4, blue; the sound has a row of its own, row 2.
    if (auto* list = dialog->findChild<QListWidget*>()) list->setCurrentRow(3);
  });
  click(show, kGoto);
  settle();
  EXPECT_EQ(shownColour(show), kBlue);
  EXPECT_EQ(show.ShownIndex, 4);
}

// The main dialog going takes its slide windows with it, one that waits in its Goto dialog too:
// the dialog is dismissed as by Cancel, and its window closes only once the dialog has returned.
// Ctrl+Q from another slide window only brings that Goto forward.
TEST_F(SlideWindowTest, TheMainDialogGoingDuringAGotoDismissesItBeforeItsWindowCloses) {
  fourEntries();
  const struct {
    const char* name;
    std::function<void()> close;
  } ways[] = {
      {"Exit", [this] { click(mainDialog(), MainDialogControl::Exit); }},
      {"the close box", [this] { mainDialog().host()->close(); }},
  };
  for (const auto& way : ways) {
    // A program is started for each way, since both ways end it.
    TSlideWindow& show = startShow(false);
    // Opens the window in slot 1, from which Ctrl+Q is pressed while slot 0 waits in its Goto.
    click(mainDialog(), MainDialogControl::Start);
    serve(2);
    ASSERT_EQ(openSlides(), 2) << way.name;
    bool waitingAfterCtrlQ = false, dismissed = false, windowKeptUnderItsDialog = false;
    QTimer::singleShot(0, [&] {
      // A QPointer turns null when its dialog is deleted, so the checks after the closing can use
      // it whether the dialog has been destroyed or just hidden.
      const QPointer<QDialog> gotoDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_FALSE(gotoDialog.isNull());
      press(*slide(1), kCtrlQ);
      settle();
      waitingAfterCtrlQ = QApplication::activeModalWidget() == gotoDialog && openSlides() == 2 && !programEnded();
      way.close();
      settle();
      // Read while the click on Goto is still running on behalf of this window. If the window were
      // destroyed now, that call would return into an object that no longer exists.
      windowKeptUnderItsDialog = slide(0) == &show && show.IsWindow();
      dismissed = !gotoDialog || !gotoDialog->isVisible();
      // Lets a failing run go on: a dialog still open would keep the click on Goto from returning.
      if (!dismissed) gotoDialog->reject();
    });
    click(show, kGoto);
    EXPECT_TRUE(waitingAfterCtrlQ) << way.name;
    EXPECT_TRUE(dismissed) << way.name;
    EXPECT_TRUE(windowKeptUnderItsDialog) << way.name;
    settle();
    EXPECT_EQ(openSlides(), 0) << way.name;
    EXPECT_TRUE(programEnded()) << way.name;
    // The ended program has to go before the next round starts another.
    app.reset();
  }
}

// A window whose shown file has gone while its Goto waits (a new size draws it again) closes
// after its box, once the Goto has been dismissed; the program goes on.
TEST_F(SlideWindowTest, AFileErrorDuringAGotoDismissesItBeforeTheWindowCloses) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  serve(2);
  ASSERT_EQ(shownColour(show), kRed);
  bool dismissed = false, windowKeptUnderItsDialog = false;
  QTimer::singleShot(0, [&] {
    const QPointer<QDialog> gotoDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_FALSE(gotoDialog.isNull());
    // The picture on screen is already loaded, so removing its file alone changes nothing. The
    // resize in the next step makes the window read the entry again and run into the error.
    std::filesystem::remove(home.path() / "red.bmp");
    show.host()->resize(show.host()->width() + 40, show.host()->height() + 30);
    settle();
    windowKeptUnderItsDialog = slide(0) == &show && show.IsWindow();
    dismissed = !gotoDialog || !gotoDialog->isVisible();
    if (!dismissed) gotoDialog->reject();
  });
  click(show, kGoto);
  EXPECT_TRUE(dismissed);
  EXPECT_TRUE(windowKeptUnderItsDialog);
  // The Goto has returned by now, so the closing that was held back can take place.
  settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
  EXPECT_EQ(openSlides(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(programEnded());
}

TEST_F(SlideWindowTest, PicturesGivenToTheProgramAreItsOneWindowALibraryThatIsNotStored) {
  // Read as the main dialog shows them: its defaults (one picture, 10 s) for what the file lacks.
  setting("MainSetup", "UpdateMode", "0");  // manual
  setting("Effects", "SelectedEffects", " ");
  const std::vector<std::string> given{picture("red.bmp", kRed), picture("green.bmp", kGreen),
                                       picture("blue.bmp", kBlue)};
  startProgram("", TSaverApplication::UnstoredShow{"Given", given});
  // Pictures given at the start bring up no main dialog; the slide window itself is the program's
  // main window. That is why Stop ends the program here, whereas a window opened by the dialog's
  // Start leaves it running.
  EXPECT_EQ(app->TheMainDialog, nullptr);
  ASSERT_NE(slide(), nullptr);
  ASSERT_EQ(app->MainWindow, slide());
  TSlideWindow& show = *slide();
  EXPECT_EQ(show.Title, "Given");
  EXPECT_TRUE(show.ManualMode);
  EXPECT_EQ(show.Render.Pictures, 1);
  EXPECT_EQ(show.Interval, 10000u);
  EXPECT_EQ(shownColour(show), kRed);
  serve(2);
  click(show, kNext);
  EXPECT_EQ(shownColour(show), kGreen);

  std::vector<std::string> listed;
  answerModal(1, [&listed](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // Gathers the rows before choosing one. They must be the paths as given and in the order
    // given.
    for (int row = 0; row < list->count(); ++row) listed.push_back(list->item(row)->text().toStdString());
    list->setCurrentRow(2);
  });
  click(show, kGoto);
  settle();
  EXPECT_EQ(listed, given);
  EXPECT_EQ(shownColour(show), kBlue);
  EXPECT_TRUE(ListLibraries().empty()) << "nothing of the show is stored";

  click(show, kStop);
  settle();
  EXPECT_TRUE(programEnded());
}

TEST_F(SlideWindowTest, AShowThatLeftPicturesOutSaysHowManyOnceAndShowsTheRest) {
  setting("MainSetup", "UpdateMode", "0");
  setting("Effects", "SelectedEffects", " ");
  TSaverApplication::UnstoredShow given{"Given", {picture("red.bmp", kRed), picture("green.bmp", kGreen)}};
  // Just a number to report: the list above already holds only the two pictures that remain.
  given.leftOut = 3;
  startProgram("", given);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "3 pictures were left out of the show because their names have line breaks in them.");
  EXPECT_EQ(boxes[0].caption, "Lumavist");
  ASSERT_NE(slide(), nullptr);
  TSlideWindow& show = *slide();
  EXPECT_EQ(shownColour(show), kRed);
  serve(2);
  click(show, kNext);
  EXPECT_EQ(shownColour(show), kGreen);
  serve(2);
  click(show, kNext);
  EXPECT_EQ(shownColour(show), kRed);
  EXPECT_EQ(boxes.size(), 1u) << "said once, not again as the show comes round";
}

TEST_F(SlideWindowTest, InTheViewerQCtrlWAndCtrlQEndTheProgram) {
  const std::vector<std::string> given{picture("red.bmp", kRed), picture("green.bmp", kGreen)};
  // The slide window is the main window here, so closing it with q or Ctrl+W has the same outcome
  // as Ctrl+Q.
  for (const KeyPress& key : {kQ, kCtrlW, kCtrlQ}) {
    startProgram("", TSaverApplication::UnstoredShow{"Given", given});
    ASSERT_NE(slide(), nullptr);
    serve();
    press(*slide(), key);
    settle();
    EXPECT_TRUE(programEnded()) << key.name;
    EXPECT_EQ(openSlides(), 0) << key.name;
    app.reset();
  }
}

// Gives the bytes of a file unchanged, for comparing it before and after a run. A file that cannot
// be opened gives an empty string.
std::string wholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(SlideWindowTest, TheCommandLinesChoicesTakeTheDialogsPlaceForThatShowOnlyAndNothingIsStored) {
  const struct {
    const char* displayMode;  // the main dialog's: "1" window, "0" full screen
    const char* updateMode;   // "1" automatic, "0" manual
    // Without a value the stored DisplayMode decides; a value overrides it either way.
    std::optional<bool> fullScreen;
    // Can only force a manual show: false leaves the stored UpdateMode in charge, so the last row
    // is manual with false here.
    bool manual;
    // In seconds, and 0 is a valid choice of its own that differs from no value, for which the
    // stored 10 s hold. The largest case, 65535, becomes 65535000 ms, which fits in 32 bits.
    std::optional<unsigned> interval;
    // Counts from 1, and 0 means that none was chosen. Starting at entry 3 shows blue, and the
    // next step wraps to red.
    int firstEntry;
    bool shownFullScreen, shownManual;
    uint32_t intervalMs, firstColour, nextColour;
  } cases[] = {
      {"0", "1", std::nullopt, false, std::nullopt, 0, true, false, 10000, kRed, kGreen},
      {"1", "1", true, false, 1, 2, true, false, 1000, kGreen, kBlue},
      {"0", "1", false, true, 0, 3, false, true, 0, kBlue, kRed},
      {"1", "0", std::nullopt, false, 65535, 0, false, true, 65535000, kRed, kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "DisplayMode " << c.displayMode << ", UpdateMode " << c.updateMode << ", first "
                                    << c.firstEntry);
    setting("MainSetup", "DisplayMode", c.displayMode);
    setting("MainSetup", "UpdateMode", c.updateMode);
    setting("MainSetup", "DisplayInterval", "10");
    setting("Effects", "SelectedEffects", " ");
    const std::filesystem::path settingsFile = home.path() / "lumavist.ini";
    // Read after the settings were written and before the program starts, so that any difference
    // later is the program's doing.
    const std::string stored = wholeFile(settingsFile);
    TSaverApplication::UnstoredShow given{
        "Given", {picture("red.bmp", kRed), picture("green.bmp", kGreen), picture("blue.bmp", kBlue)}};
    given.fullScreen = c.fullScreen;
    given.manual = c.manual;
    given.intervalSeconds = c.interval;
    given.firstEntry = c.firstEntry;
    startProgram("", given);
    ASSERT_NE(slide(), nullptr);
    TSlideWindow& show = *slide();
    // As the program's run does, the window is shown after it was made: it stays full screen.
    EXPECT_EQ(show.FullScreen, c.shownFullScreen);
    EXPECT_EQ(show.host()->isFullScreen(), c.shownFullScreen);
    EXPECT_EQ(show.ManualMode, c.shownManual);
    EXPECT_EQ(show.Interval, c.intervalMs);
    serve();
    EXPECT_EQ(shownColour(show), c.firstColour);
    serve(2);
    click(show, kNext);
    EXPECT_EQ(shownColour(show), c.nextColour);
    click(show, kStop);
    settle();
    EXPECT_TRUE(programEnded());
    app.reset();
    // Compared only after the program object is gone, so that something written while it is torn
    // down would be noticed too.
    EXPECT_EQ(wholeFile(settingsFile), stored);
  }
}

TEST_F(SlideWindowTest, AShuffledShowTakesEachPictureOnceARoundAndStepsBackTheWayItCame) {
  setting("MainSetup", "UpdateMode", "0");
  setting("Effects", "SelectedEffects", " ");
  const std::vector<uint32_t> colours{kRed, kGreen, kBlue};
  TSaverApplication::UnstoredShow given{
      "Given", {picture("red.bmp", kRed), picture("green.bmp", kGreen), picture("blue.bmp", kBlue)}};
  given.randomize = true;
  startProgram("", given);
  ASSERT_NE(slide(), nullptr);
  TSlideWindow& show = *slide();
  // The list begins with the picture already on screen; the five steps below make it six, which is
  // two rounds of three.
  std::vector<uint32_t> shown{shownColour(show)};
  // A redraw for full screen drops the look-ahead's picture unseen: the same entry comes next.
  serve(2);
  ASSERT_TRUE(show.PictureReady);
  // Under shuffling the next entry cannot be worked out from the shown one, so it is noted here.
  // Drawing a new entry after the redraw would lose this one from its round.
  const int ahead = show.CurrentIndex;
  click(show, kFullScreen);
  serve(2);
  EXPECT_EQ(shownColour(show), shown.back());
  EXPECT_TRUE(show.PictureReady);
  EXPECT_EQ(show.CurrentIndex, ahead);
  for (int step = 0; step < 5; ++step) {
    serve(2);
    click(show, kNext);
    shown.push_back(shownColour(show));
  }
  for (int round = 0; round < 2; ++round) {
    std::vector<uint32_t> entries(shown.begin() + round * 3, shown.begin() + round * 3 + 3);
    // Sorted because the test sets no seed: each round must hold the three colours, in whatever
    // order.
    std::sort(entries.begin(), entries.end());
    std::vector<uint32_t> all = colours;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(entries, all) << "round " << round;
  }
  // Index 2 ends the first round and index 3 opens the second.
  EXPECT_NE(shown[3], shown[2]) << "the new round begins with the picture that ended the last";
  // Back across the rounds' boundary to the first picture, the way it came.
  for (int back = 4; back >= 0; --back) {
    serve(2);
    click(show, kPrevious);
    EXPECT_EQ(shownColour(show), shown[std::size_t(back)]) << back;
  }
}

// The picture waiting is decoded reduced for the area, and again when the area has grown; the
// picture's own size is the one asked first, whatever sizes the reader asks of after.
void SlideWindowTest::decodedForItsAreaAndAgainWhenTheAreaGrows(const std::string& kind) {
  library(0, "Photos", {picture("red" + kind, kRed, 2560, 1920), picture("blue" + kind, kBlue, 2560, 1920)});
  setting("MainSetup", "DisplayInterval", "2");
  TSlideWindow& show = startShow();
  // Keeps the upper four bits of each channel, so 0xFE0000 and 0xFF0000 both become 0xF00000 and
  // compare equal.
  const auto roughly = [](uint32_t rgb) { return rgb & 0xF0F0F0; };  // JPEG colours are near
  serve();
  ASSERT_EQ(roughly(shownColour(show)), roughly(kRed));
  const RECT small = show.PictureArea();
  serve(2);  // blue waits, decoded for this area
  ASSERT_TRUE(show.PictureReady);
  EXPECT_LT(show.PictureWidth, 2560);
  // The reduced picture may be smaller than its file but not narrower than the area, or it would
  // have to be stretched up.
  EXPECT_GE(show.PictureWidth, small.width());
  EXPECT_EQ(show.OwnPictureWidth, 2560);
  EXPECT_TRUE(show.DibCoversPictureArea());

  // Done while blue is loaded but not yet shown, so the copy decoded for the small area is no
  // longer large enough when its time comes.
  show.host()->resize(small.width() * 3, small.height() * 3);
  settle();
  now += 2001;
  serve();
  const RECT large = show.PictureArea();
  // The widest 4:3 picture that fits the area: in one of 1200 x 600 the height decides, and
  // min(1200, 800) gives 800.
  const int shownWidth = std::min(large.width(), large.height() * 4 / 3);
  EXPECT_GE(show.PictureWidth, shownWidth) << "drawn stretched up from the decode for the small area";
}

TEST_F(SlideWindowTest, ALargeJpegIsDecodedForItsAreaAndAgainWhenTheAreaGrows) {
  decodedForItsAreaAndAgainWhenTheAreaGrows(".jpg");
}

TEST_F(SlideWindowTest, ALargePngIsDecodedForItsAreaAndAgainWhenTheAreaGrows) {
  decodedForItsAreaAndAgainWhenTheAreaGrows(".png");
}

TEST_F(SlideWindowTest, FullScreenCoversTheScreenAndItsEdgesStepTheShow) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  serve(2);
  const QRect windowed = show.host()->geometry();
  click(show, kFullScreen);
  settle();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(show.FullScreen);
  EXPECT_EQ(show.host()->geometry(), screen);
  EXPECT_EQ(show.surface().width(), screen.width());
  EXPECT_EQ(show.surface().height(), screen.height());
  EXPECT_FALSE(show.controlById(kStop)->widget()->isVisible());
  const uint32_t first = shownColour(show);
  EXPECT_NE(first, kBlack);

  serve(2);
  // Three pixels from the right edge is inside the zone for Next, and half the height keeps the
  // click away from the Goto zone at the top. On a screen 1024 wide this is x = 1021, in the zone
  // from 1015 to 1023.
  QTest::mouseClick(show.host(), Qt::LeftButton, {}, QPoint(screen.width() - 3, screen.height() / 2));
  settle();
  const uint32_t second = shownColour(show);
  EXPECT_NE(second, first);
  serve(2);
  QTest::mouseClick(show.host(), Qt::LeftButton, {}, QPoint(2, screen.height() / 2));
  settle();
  EXPECT_EQ(shownColour(show), first);

  // The centre lies in no edge zone, and a click there leaves full screen.
  QTest::mouseClick(show.host(), Qt::LeftButton, {}, QPoint(screen.width() / 2, screen.height() / 2));
  settle();
  EXPECT_FALSE(show.FullScreen);
  EXPECT_TRUE(show.controlById(kStop)->widget()->isVisible());
  // Back in its place; the 4:3 correction of the restored size may take a row off.
  EXPECT_EQ(show.host()->geometry().topLeft(), windowed.topLeft());
  EXPECT_EQ(show.host()->width(), windowed.width());
  EXPECT_NEAR(show.host()->height(), windowed.height(), 1);
}

TEST_F(SlideWindowTest, EveryResizeIsCorrectedToFourByThreeWithItsBarOnce) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  ASSERT_EQ(shownColour(show), kRed);
  // The typed size is corrected as a whole, bar included, and the 27 rows of the bar are added
  // afterwards. So 400 x 300 already counts as 4:3 and becomes 400 x 327, while 600 x 300 is first
  // narrowed to 400 x 300.
  const struct {
    QSize typed, corrected;
  } resizes[] = {
      {{400, 400}, {400, 326}},  // 400 / (4/3) in single precision truncates to 299; the bar's 27 rows on top
      {{640, 506}, {640, 506}},  // already of that shape (640 / r truncates to 479): no move, and it stays armed …
      {{400, 400}, {400, 326}},  // … for the next resize
      {{400, 300}, {400, 327}},  // 4:3 without its bar
      {{600, 300}, {400, 327}},  // 300 * 4/3 = 400 wide
  };
  for (const auto& resize : resizes) {
    show.host()->resize(resize.typed);
    settle();
    EXPECT_EQ(show.host()->size(), resize.corrected) << resize.typed.width() << " x " << resize.typed.height();
    // The correction resizes the window itself, and that must not use up the arming: a window left
    // unarmed would keep the next typed size as it is.
    EXPECT_TRUE(show.AspectArmed);
    EXPECT_EQ(shownColour(show), kRed);
  }
  // The height is remembered with the bar, as the window's whole rectangle; the next window opened
  // takes its size from here.
  EXPECT_EQ(app->Shows.slideSize.cy, show.GetWindowRect().height());
}

TEST_F(SlideWindowTest, ANewSizeOrFullScreenDrawsTheShownEntryNotTheLookAhead) {
  fourEntries();
  TSlideWindow& show = startShow(false);
  serve(2);
  ASSERT_EQ(shownColour(show), kRed);
  ASSERT_TRUE(show.PictureReady);
  ASSERT_EQ(show.CurrentIndex, 2) << "the look-ahead has green";
  // A new size makes the window draw again while green is loaded and waiting. Drawing what is
  // loaded would move the show on without a step.
  show.host()->resize(500, 402);
  settle();
  EXPECT_EQ(shownColour(show), kRed);
  serve(2);
  click(show, kFullScreen);
  EXPECT_EQ(shownColour(show), kRed);
  serve(2);
  QTest::mouseClick(show.host(), Qt::LeftButton, {}, QPoint(show.host()->width() / 2, show.host()->height() / 2));
  settle();
  EXPECT_FALSE(show.FullScreen);
  EXPECT_EQ(shownColour(show), kRed);
  // The redraws must not have used up an entry either: from red the next one is green, not blue.
  click(show, kNext);
  EXPECT_EQ(shownColour(show), kGreen) << "the show goes on from where it stood";
}

TEST_F(SlideWindowTest, ASecondWindowOpensWithTheSizeOfTheLastOneResized) {
  fourEntries();
  TSlideWindow& first = startShow();
  serve();
  first.host()->resize(600, 477);
  settle();
  click(mainDialog(), MainDialogControl::Start);
  ASSERT_NE(slide(1), nullptr);
  // Compared with the size the first window really has, since the 4:3 correction may have changed
  // the typed 600 x 477.
  EXPECT_EQ(slide(1)->host()->size(), first.host()->size());
  EXPECT_EQ(slide(1)->GetWindowRect().left, 20);
}

TEST_F(SlideWindowTest, MinimizingPausesTheShowAndRestoringResumesIt) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  show.host()->showMinimized();
  settle();
  // The pause works through ManualMode itself, so restoring has to set it back and bring the
  // button's label in line.
  EXPECT_TRUE(show.ManualMode);
  show.host()->showNormal();
  settle();
  EXPECT_FALSE(show.ManualMode);
  EXPECT_EQ(show.controlById(kMode)->GetText(), "Manual");
}

TEST_F(SlideWindowTest, AMissingFileOrOneThatIsNoRegularFileClosesTheWindowAfterItsBox) {
  const std::string gone = picture("gone.bmp", kRed);
  std::filesystem::remove(gone);
  const std::string fifo = (home.path() / "fifo.jpg").string();
  // Opening a pipe that nobody writes to would block, so the file's kind has to be found out
  // before it is opened; otherwise this test would hang. The .jpg and .gif names make the pipe and
  // the folder count as pictures and not as sounds.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = (home.path() / "folder.gif").string();
  std::filesystem::create_directory(folder);
  for (const std::string& entry : {gone, fifo, folder}) {
    boxes.clear();
    library(0, "Colours", {entry});
    // The returned reference is not kept, because the window closes during the service that
    // follows.
    startShow();
    serve();
    ASSERT_EQ(boxes.size(), 1u) << entry;
    EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
    EXPECT_EQ(boxes[0].text, "File " + entry +
                                 " does not exist.\n\n You must either make the file available or remove it from "
                                 "the library.");
    EXPECT_EQ(openSlides(), 0);
    EXPECT_FALSE(programEnded());
  }
}

TEST_F(SlideWindowTest, AnEmptyLibrarySaysSoInsteadOfClosing) {
  library(0, "Nothing yet", {});
  TSlideWindow& show = startShow();
  serve(3);
  click(show, kNext);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(openSlides(), 1);
  const Bitmap& surface = show.surface();
  // Looks along the middle row of the picture area for a pixel that is not black, as lettering
  // across the centre leaves some there. With a surface 507 rows high this is row 27 + 240 = 267.
  bool lettered = false;
  for (int x = 0; x < surface.width() && !lettered; ++x)
    lettered = (surface.pixel(x, 27 + (surface.height() - 27) / 2) & 0xFFFFFF) != kBlack;
  EXPECT_TRUE(lettered);
}

TEST_F(SlideWindowTest, AGridIsRepaintedWholeFromItsAreaCopy) {
  library(0, "Colours", {picture("red.bmp", kRed), picture("green.bmp", kGreen)});
  setting("MainSetup", "DisplayInterval", "1");
  // Four pictures make a grid of two by two, of which the two entries fill the upper row.
  setting("MainSetup", "Pictures", "4");
  setting("MainSetup", "AutoSize", "1");
  setting("Effects", "SelectedEffects", "0,17");  // drawn through memory, then brought on
  TSlideWindow& show = startShow();
  serve();
  now += 1001;
  serve();
  const Bitmap& surface = show.surface();
  const int areaHeight = surface.height() - 27;
  // Samples the centre of a cell in the upper row: on a surface 640 wide, x is 160 for column 0
  // and 480 for column 1.
  auto cell = [&](int column) {
    return surface.pixel(surface.width() / 4 + column * surface.width() / 2, 27 + areaHeight / 4) & 0xFFFFFF;
  };
  ASSERT_EQ(cell(0), kRed);
  ASSERT_EQ(cell(1), kGreen);
  // Wipes both cells. Drawing just the last entry again would bring back one of them, so both
  // returning shows that the whole grid was kept.
  if (WindowDC dc = GetDC(show)) PatBlt(*dc, 0, 27, surface.width(), areaHeight, BLACKNESS);
  show.InvalidateRect(nullptr, true);
  settle();
  EXPECT_EQ(cell(0), kRed);
  EXPECT_EQ(cell(1), kGreen);
}

TEST_F(SlideWindowTest, AResizedGridStartsItsLayoutAfresh) {
  library(0, "Colours", {picture("red.bmp", kRed), picture("green.bmp", kGreen), picture("blue.bmp", kBlue)});
  setting("MainSetup", "Pictures", "4");
  setting("MainSetup", "AutoSize", "1");
  TSlideWindow& show = startShow(false);
  serve(2);
  // Two steps put red, green and blue into the grid, so a layout carried over the resize would
  // show more than one coloured cell.
  click(show, kNext);
  click(show, kNext);
  show.host()->resize(800, 627);
  settle();
  const Bitmap& surface = show.surface();
  const int areaHeight = surface.height() - 27;
  auto cell = [&](int column, int row) {
    return surface.pixel(surface.width() / 4 + column * surface.width() / 2,
                         27 + areaHeight / 4 + row * areaHeight / 2) &
           0xFFFFFF;
  };
  EXPECT_EQ(cell(0, 0), kBlue) << "the shown picture in the first cell of the new size";
  EXPECT_EQ(cell(1, 0), kBlack);
  EXPECT_EQ(cell(0, 1), kBlack);
}

TEST_F(SlideWindowTest, ALibraryOfSoundsShowsNothingAndStepsComeBack) {
  library(0, "Sounds", {sound("one.wav"), sound("two.mid"), sound("three.wav")});
  TSlideWindow& show = startShow();
  click(show, kNext);  // before the first look-ahead: the walk starts outside the list
  click(show, kPrevious);
  // Each step and service has to come to an end although there is no picture to find; a search
  // that went on until it met one would not return.
  serve(4);
  click(show, kNext);
  EXPECT_EQ(shownColour(show), kBlack);
  EXPECT_EQ(openSlides(), 1);
  EXPECT_TRUE(boxes.empty());
}

// Once a round finds nothing but sounds, the show takes one entry at each deadline instead of
// as fast as the loop turns; a sound followed by a picture is not held up.
TEST_F(SlideWindowTest, ALibraryOfSoundsRestsUntilTheDeadlineAfterEachRound) {
  library(0, "Sounds", {sound("one.wav"), sound("two.mid")});
  TSlideWindow& show = startShow();
  serve(4);
  // Four services are more than one round of the two entries, so by now the show is resting until
  // its deadline.
  const int index = show.CurrentIndex;
  app->TakeIdleQuiet();
  serve(4);
  EXPECT_EQ(show.CurrentIndex, index) << "taken before the deadline";
  EXPECT_EQ(app->TakeIdleQuiet(), IdleQuiet{show.Deadline + 1});
  now = show.Deadline + 1;
  serve();
  // The entry after index in a list of two: 1 gives 2, and 2 wraps to 1. One service past the
  // deadline takes exactly one entry.
  EXPECT_EQ(show.CurrentIndex, index % 2 + 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SlideWindowTest, StopFreesTheSlot) {
  fourEntries();
  TSlideWindow& show = startShow();
  serve();
  click(show, kStop);
  EXPECT_EQ(openSlides(), 0);
  // The main dialog is still open, so the program goes on without a slide window.
  EXPECT_FALSE(programEnded());
}

}  // namespace
