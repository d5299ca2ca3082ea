/*
 * Checks the modal dialog that lists a library's files and hands the chosen line back through an
 * int the caller owns. Execute() does not return until the dialog closes, so each test passes its
 * actions as a callback that runs inside the modal loop and must end by closing the dialog.
 */
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "ShowFixture.h"
#include "dialogs/NextFileDialog.h"

namespace {

class NextFileDialogTest : public ShowFixture {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    library(0, "Five", {"/p/one.bmp", "/p/two.gif", "/p/three.jpg", "/p/four.wav", "/p/five.bmp"});
  }
  // Runs the dialog on library L0 with `preset`; `act` works the list once the dialog is up.
  int run(int preset, const std::function<void(QListWidget*)>& act) {
    int selection = preset;
    TNextFileDialog dialog(nullptr, "DIALOG_6", "L0", &selection);
    // The zero timer can fire only once an event loop runs, which is the one inside Execute(). By
    // then the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      act(list);
    });
    dialog.Execute();
    return selection;
  }
  // Looks for the button by its controlId property among all widgets of the dialog that holds the
  // list.
  static void press(QListWidget* list, ControlId id) {
    for (QWidget* child : list->window()->findChildren<QWidget*>())
      if (child->property("controlId").toInt() == id) QTest::mouseClick(child, Qt::LeftButton);
  }
};

TEST_F(NextFileDialogTest, ListsThePathsInOrderWithThePresetLineSelected) {
  QStringList rows;
  // Neither a row nor Qt's -1 for no current row, so a callback that never ran cannot pass.
  int current = -2;
  EXPECT_EQ(run(2,
                [&](QListWidget* list) {
                  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
                  current = list->currentRow();
                  press(list, IDOK);
                }),
            2);
  EXPECT_EQ(rows, QStringList({"/p/one.bmp", "/p/two.gif", "/p/three.jpg", "/p/four.wav", "/p/five.bmp"}));
  EXPECT_EQ(current, 2);
}

TEST_F(NextFileDialogTest, DoubleClickChoosesCancelKeepsThePresetOkWithoutALineGivesNone) {
  EXPECT_EQ(run(2,
                [](QListWidget* list) {
                  list->setCurrentRow(4);
                  emit list->itemDoubleClicked(list->item(4));
                }),
            4);
  EXPECT_EQ(run(2,
                [](QListWidget* list) {
                  // The line is moved before Cancel, so a result of 2 shows that the move was
                  // discarded.
                  list->setCurrentRow(0);
                  press(list, IDCANCEL);
                }),
            2);
  EXPECT_EQ(run(-1, [](QListWidget* list) { press(list, IDOK); }), -1);
}

TEST_F(NextFileDialogTest, HelpOpensContext23AndIsNotQuitOnClosing) {
  run(0, [](QListWidget* list) {
    press(list, IDHELP);
    press(list, IDCANCEL);
  });
  // Still one call after closing, whereas the main dialog adds a HELP_QUIT of its own.
  ASSERT_EQ(helpCalls.size(), 1u);
  EXPECT_EQ(helpCalls[0].file, "lumavist.hlp");
  EXPECT_EQ(helpCalls[0].command, HELP_CONTEXT);
  EXPECT_EQ(helpCalls[0].data, 23u);
}

}  // namespace
