/*
 * Drives dialogs and their controls with simulated clicks and keys in real Qt windows.
 * SampleDialog is built from kSample, ties control objects to the template's ids and records the
 * notices that reach it. DialogTest shows it modeless for each test, while the ModalDialogTest
 * cases mostly run dialogs through Execute. A modeless dialog may delete itself, so a flag outside
 * it tells the fixture whether the pointer can still be used.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

#include "platform/system/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Window.h"
#include "support/ListClicks.h"
#include "support/UnboundControls.h"

namespace {

// One of each kind of control, in the format the program's dialogs use.
const DialogTemplate kSample{"SAMPLE",
                             "Sample",
                             {0, 0, 200, 160},
                             WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                             {
                                 {-1, ControlKind::Text, "Sample v1.0", {0, 4, 200, 16}, 8},
                                 {101, ControlKind::Edit, "", {10, 24, 40, 12}},
                                 {102, ControlKind::CheckBox, "Check", {60, 24, 50, 10}},
                                 {-1, ControlKind::GroupBox, "Size", {6, 38, 90, 36}},
                                 {110, ControlKind::RadioButton, "Small", {10, 48, 40, 10}},
                                 {111, ControlKind::RadioButton, "Large", {50, 48, 40, 10}},
                                 {112, ControlKind::RadioButton, "Window", {10, 60, 40, 10}, WS_GROUP},
                                 {113, ControlKind::RadioButton, "Full", {50, 60, 40, 10}},
                                 {105, ControlKind::ComboBox, "", {110, 38, 80, 60}, CBS_DROPDOWNLIST},
                                 {103, ControlKind::ListBox, "", {10, 78, 80, 40}, LBS_MULTIPLESEL | LBS_NOTIFY},
                                 {104, ControlKind::ListBox, "", {110, 78, 80, 40}, LBS_SORT | LBS_NOTIFY},
                                 {-1, ControlKind::BorShade, "", {0, 122, 200, 2}, 2},
                                 {IDOK, ControlKind::BorButton, "", {20, 130, 40, 20}, BS_DEFPUSHBUTTON},
                                 {IDCANCEL, ControlKind::BorButton, "", {80, 130, 40, 20}},
                                 {IDHELP, ControlKind::BorButton, "", {140, 130, 40, 20}},
                                 {150, ControlKind::Control3d, "", {-19, -5, 10, 10}},
                             }};

class SampleDialog : public TDialog {
 public:
  explicit SampleDialog(bool* deleted = nullptr, TWindowsObject* parent = nullptr)
      : TDialog(parent, &kSample), deleted_(deleted) {
    // The control objects get the dialog as parent and are not deleted here. The 6 is the edit's
    // text length, which leaves room for five characters. The OK, Cancel and Help buttons get no
    // object, so the tests reach them through button().
    edit = new TEdit(this, 101, 6);
    check = new TCheckBox(this, 102);
    small = new TRadioButton(this, 110);
    large = new TRadioButton(this, 111);
    windowed = new TRadioButton(this, 112);
    combo = new TComboBox(this, 105, 40);
    multi = new TListBox(this, 103);
    sorted = new TListBox(this, 104);
    threeD = new TControl(this, 150);
  }
  // Hands each command on to TDialog, so that OK and Cancel still end the dialog. Only Help and
  // the two lists are recorded, which keeps the notices of other controls out of the vectors the
  // tests compare.
  void onCommand(const Command& command) override {
    if (const int id = command.control.value(); id == IDHELP || id == 103 || id == 104)
      notices.push_back({id, command.notice});
    TDialog::onCommand(command);
  }
  // The flag is written during destruction, so it must outlive the dialog; the fixture holds it as
  // a member.
  ~SampleDialog() override {
    if (deleted_) *deleted_ = true;
  }

  // Sets the state the tests start from: three rows in the multiple-selection list and one checked
  // button in each radio group. 110 is in the first group; 112 carries WS_GROUP and so opens the
  // second.
  void SetupWindow() override {
    for (const char* row : {"one", "two", "three"}) multi->AddString(row);
    small->Check();
    windowed->Check();
  }

  // Looks among the push buttons on screen for one whose controlId property is the id; a button
  // without that property reads as 0. Gives null when none matches.
  QPushButton* button(int id) const {
    for (auto* child : host()->findChildren<QPushButton*>())
      if (child->property("controlId").toInt() == id) return child;
    return nullptr;
  }

  struct Heard {
    int id;
    Notice notice;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> notices;
  TEdit* edit;
  TCheckBox* check;
  TRadioButton *small, *large, *windowed;
  TComboBox* combo;
  TListBox *multi, *sorted;
  TControl* threeD;

 private:
  bool* deleted_;
};

// The cast is unchecked: the list must already have its widget, and that widget must be a
// QListWidget.
void clickRow(TListBox& list, int row, bool twice = false) {
  ClickListRow(static_cast<QListWidget*>(list.widget()), row, twice);
}

class DialogTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use the dialog and its
  // widgets without checking them again.
  void SetUp() override {
    dialog = new SampleDialog(&deleted);
    ASSERT_TRUE(dialog->Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->host()));
  }
  // A dialog closed by its own button has already deleted itself, and a second delete would free
  // it twice. Objects given to deleteLater go only when their event is delivered, so that is
  // forced here, before the next test starts.
  void TearDown() override {
    if (!deleted) delete dialog;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool deleted = false;
  SampleDialog* dialog = nullptr;
};

TEST_F(DialogTest, AnEditTakesOneCharacterLessThanItsTextLength) {
  QTest::keyClicks(dialog->edit->widget(), "1234567890");
  EXPECT_EQ(dialog->edit->GetText(), "12345");
  EXPECT_EQ(dialog->edit->GetText(3), "123");
}

TEST_F(DialogTest, RadioButtonsExcludeEachOtherOnlyWithinTheirGroup) {
  QTest::mouseClick(dialog->large->widget(), Qt::LeftButton);
  EXPECT_EQ(dialog->large->GetCheck(), BF_CHECKED);
  EXPECT_EQ(dialog->small->GetCheck(), BF_UNCHECKED);
  EXPECT_EQ(dialog->windowed->GetCheck(), BF_CHECKED) << "the next group was touched";
  dialog->large->Uncheck();
  EXPECT_EQ(dialog->large->GetCheck(), BF_UNCHECKED) << "the program may leave a group empty";
  EXPECT_EQ(dialog->check->GetCheck(), BF_UNCHECKED);
}

TEST_F(DialogTest, TheStandardButtonsShowTheirTextsAndIcons) {
  const struct {
    int id;
    const char* text;
  } buttons[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDHELP, "Help"}};
  for (const auto& b : buttons) {
    QPushButton* button = dialog->button(b.id);
    ASSERT_NE(button, nullptr) << b.id;
    EXPECT_EQ(button->text().toStdString(), b.text);
    EXPECT_FALSE(button->icon().isNull()) << b.text;
  }
  EXPECT_TRUE(dialog->button(IDOK)->isDefault());
  EXPECT_EQ(dialog->threeD->widget(), nullptr) << "the 3D control has nothing on screen";
}

TEST_F(DialogTest, UserActionsNotifyByControlIdAndTheProgramsOwnChangesDoNot) {
  QTest::mouseClick(dialog->button(IDHELP), Qt::LeftButton);
  clickRow(*dialog->multi, 0);
  clickRow(*dialog->multi, 2);
  dialog->multi->SetSel(1, true);
  dialog->multi->SetSel(1, false);
  // Five actions give three notices: the click on Help and the two on rows are heard, the two
  // SetSel calls are not. SetSel turns row 1 on and off again, which leaves rows 0 and 2.
  const std::vector<SampleDialog::Heard> expected{
      {IDHELP, Notice::Clicked}, {103, Notice::SelectionChanged}, {103, Notice::SelectionChanged}};
  EXPECT_EQ(dialog->notices, expected);
  EXPECT_EQ(dialog->multi->GetSelIndexes(), (std::vector<int>{0, 2}));
  clickRow(*dialog->multi, 0);
  EXPECT_EQ(dialog->multi->GetSelIndexes(), (std::vector<int>{2})) << "a click toggles a row";
}

TEST_F(DialogTest, ListsKeepTheirRowsSortedWhenAskedAndSelectByPrefix) {
  for (const char* row : {"pear", "Apple", "fig", "IMG_10", "img_2", "IMG_3"}) dialog->sorted->AddString(row);
  std::vector<std::string> rows;
  for (int i = 0; i < dialog->sorted->GetCount(); ++i) rows.push_back(dialog->sorted->GetString(i));
  EXPECT_EQ(rows, (std::vector<std::string>{"Apple", "fig", "img_2", "IMG_3", "IMG_10", "pear"}))
      << "case ignored, numbers by value";
  dialog->notices.clear();
  // Row 1 is "fig" by sorted order, although it was added third. The double click must be the last
  // notice; others may come before it.
  clickRow(*dialog->sorted, 1, true);
  EXPECT_EQ(dialog->notices.back(), (SampleDialog::Heard{104, Notice::DoubleClicked}));
  EXPECT_EQ(dialog->sorted->GetSelString(), "fig");

  for (const char* row : {"Holiday", "garden", "Home"}) dialog->combo->AddString(row);
  EXPECT_EQ(dialog->combo->GetString(1), "garden") << "an unsorted combo box keeps the order given";
  // The match is by prefix with case ignored. "HO" finds Holiday at 0; given 0 as the second
  // argument, the search starts after that row, passes garden and finds Home at 2. DeleteString
  // gives the number of rows left, and a text that matches nothing gives -1.
  EXPECT_EQ(dialog->combo->SetSelString("HO"), 0);
  EXPECT_EQ(dialog->combo->SetSelString("ho", 0), 2);
  EXPECT_EQ(dialog->combo->GetText(), "Home");
  EXPECT_EQ(dialog->combo->DeleteString(0), 2);
  EXPECT_EQ(dialog->combo->SetSelString("x"), -1);
}

TEST_F(DialogTest, OkClosesAModelessDialogAndDeletesIt) {
  // The dialog is deleted by the time mouseClick returns, so the pointer must not be used after
  // this line.
  QTest::mouseClick(dialog->button(IDOK), Qt::LeftButton);
  EXPECT_TRUE(deleted);
}

TEST(ModalDialogTest, ExecDialogGivesTheButtonThatEndedIt) {
  // Id 0 stands for the Escape key, which must end the dialog as Cancel does.
  const struct {
    int id;
    int result;
  } cases[] = {{IDOK, IDOK}, {IDCANCEL, IDCANCEL}, {0, IDCANCEL}};
  for (const auto& c : cases) {
    SampleDialog dialog;
    // Execute does not return until the dialog ends, so the input is queued beforehand and arrives
    // inside its event loop.
    QTimer::singleShot(0, [&] {
      if (c.id)
        QTest::mouseClick(dialog.button(c.id), Qt::LeftButton);
      else
        QTest::keyClick(dialog.host(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.Execute(), c.result) << c.id;
    EXPECT_FALSE(dialog.IsWindow());
  }
}

// A window shut down while one of its handlers waits in the window's own dialog (its main window
// taking it along, say): the dialog is dismissed as by Cancel, and the window goes once the handler
// has returned, not under it.
TEST(ModalDialogTest, AWindowShutDownWhileItsHandlerWaitsInItsDialogGoesWhenTheHandlerReturns) {
  class RecordedWindow : public TWindow {
   public:
    explicit RecordedWindow(bool& deleted) : TWindow(nullptr, "owner"), deleted_(deleted) {}
    ~RecordedWindow() override { deleted_ = true; }

   private:
    bool& deleted_;
  };
  bool windowDeleted = false;
  // Created with new because its own shutdown deletes it. The pointer is dead once Send returns,
  // so the checks after that use only the local flags.
  auto* window = new RecordedWindow(windowDeleted);
  ASSERT_TRUE(window->Create());
  int result = 0;
  bool keptThroughItsHandler = false;
  window->Send(PostedCall{[&] {
    // A local object with the window as parent: it is destroyed when the handler ends, so the
    // window has to last at least that long.
    SampleDialog dialog(nullptr, window);
    // Fires while Execute waits, so the window is asked to close with its handler still on the
    // call stack.
    QTimer::singleShot(0, [&] { window->CloseWindow(); });
    result = dialog.Execute();
    // Has to be read inside the handler, as the window can no longer be asked afterwards.
    keptThroughItsHandler = !windowDeleted && window->IsWindow();
  }});
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(keptThroughItsHandler);
  EXPECT_TRUE(windowDeleted);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ModalDialogTest, AMissingTemplateMakesNoDialog) {
  TDialog dialog(nullptr, nullptr);
  // -1 tells a dialog that could not be made from one that a button ended.
  EXPECT_EQ(dialog.Execute(), -1);
  EXPECT_FALSE(dialog.Create());
}

TEST(ModalDialogTest, AControlObjectWhoseIdTheTemplateLacksIsReportedAndStaysInert) {
  // Stands before Create so that the reports made there are caught.
  const RecordedUnboundControls recorded;
  SampleDialog dialog;
  auto* stray = new TCheckBox(&dialog, 160);
  auto* made = new TButton(&dialog, 161, "Made", 0, 0, 40, 20, false);
  ASSERT_TRUE(dialog.Create());
  // The report carries the caption "Sample", not the template's name "SAMPLE". Control 150 has no
  // widget either, but the template lists it, so it is not reported.
  EXPECT_EQ(recorded.unbound, (std::vector<RecordedUnboundControls::Unbound>{{"Sample", 160}}))
      << "a button the object makes itself needs no template control";
  EXPECT_EQ(stray->widget(), nullptr);
  stray->Check();
  EXPECT_EQ(stray->GetCheck(), BF_UNCHECKED);
  EXPECT_NE(made->widget(), nullptr);
  dialog.Destroy();
}

}  // namespace
