/*
 * Drives the library editor through its real controls and checks the lists it shows, the message
 * boxes it raises and what it leaves in the settings file. Most tests save libraries first, then
 * call run, which opens the editor modally and hands it to a callback that clicks and types until
 * the dialog ends; the file is read back afterwards. The tests of the main dialog go through
 * startProgram instead and arm whenEditorOpens before the click that opens the editor. Boxes, help
 * calls and media commands are recorded, so a test can count them.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <optional>
#include <sstream>

#include "ShowFixture.h"
#include "dialogs/LibraryDialog.h"
#include "dialogs/MainDialog.h"
#include "platform/ui/Application.h"
#include "platform/ui/HostLink.h"
#include "resources/Dialog2.h"
#include "resources/Dialog5.h"
#include "support/ListClicks.h"
#include "support/MediaLog.h"

namespace {

using Control = LibraryDialogControl;
constexpr Control kDirs = Control::DirectoryList, kFiles = Control::FileList, kSelected = Control::SelectedList,
                  kAddAll = Control::AddAll, kClearAll = Control::ClearAll, kName = Control::LibraryName,
                  kPath = Control::PathText, kRemove = Control::Remove, kAddFile = Control::AddFile,
                  kDuplicates = Control::AllowDuplicates, kReorder = Control::Reorder, kMessage = Control::MoveMessage,
                  kPreview = Control::Preview;
// The message is taken away by writing blanks over it, not by an empty text: 28 is the length of
// "*** CLICK ON DESTINATION ***".
const std::string kNoMessage(28, ' ');

// Gives each test a photo folder with known files, which the editor opens at because
// Setup/CurrentDirectory names it. The helpers take the editor and a control's id, so a test reads
// as a list of user actions.
class LibraryEditorTest : public ShowFixture {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    folder = (home.path() / "photos").string();
    std::filesystem::create_directories(folder + "/Sub");
    // The names probe the order and the filter of the file list: IMG_2 must come before IMG_10,
    // b.bmp before the capital IMG names, notes.txt must not appear, and quotes and accented
    // letters must survive saving.
    for (const char* name : {"IMG_10.jpg", "IMG_2.jpg", "b.bmp", "tune.mid", "notes.txt", "my \"summer\" été.gif"})
      std::ofstream(folder + "/" + name) << "x";
    std::ofstream(folder + "/Sub/c.gif") << "x";
    setting("Setup", "CurrentDirectory", folder);
  }
  void TearDown() override {
    settle();
    ShowFixture::TearDown();
  }

  // Runs the editor on `library` (none: a new one); `act` works it once it is up. An application
  // stands behind it, as in the program, to make its preview windows.
  int run(std::optional<LibraryName> library, const std::function<void(TLibraryDialog&)>& act,
          LibraryName* result = nullptr) {
    std::optional<TApplication> application;
    // A test that has started the program already has an application, and a second one is not
    // made. The optional is declared before the editor, so an application made here is destroyed
    // after it.
    if (!GetApplication()) application.emplace("ScreenSaver.Lumavist", "", SW_SHOWNORMAL);
    TLibraryDialog editor(nullptr, media.media, std::move(library), previewSize);
    // Execute blocks in the dialog's own event loop, so the callback is queued first and runs once
    // that loop turns. It has to end the dialog itself, with OK or Cancel, or Execute does not
    // return. Capturing by reference is sound because the locals live until then.
    QTimer::singleShot(0, [&] { act(editor); });
    const int ended = editor.Execute();
    if (result) *result = editor.Result();
    return ended;
  }
  // Works the next editor the main dialog opens, once it is up.
  void whenEditorOpens(const std::function<void(TLibraryDialog&)>& act) { whenModalOpens<TLibraryDialog>(act); }

  // The cast gives null for a control that is not a list, and the callers use the result
  // unchecked, so pass only the ids of the three list boxes.
  QListWidget* list(TLibraryDialog& editor, ControlId id) { return qobject_cast<QListWidget*>(control(editor, id)); }
  std::vector<std::string> rows(TLibraryDialog& editor, ControlId id) {
    std::vector<std::string> texts;
    QListWidget* widget = list(editor, id);
    for (int i = 0; i < widget->count(); ++i) texts.push_back(widget->item(i)->text().toStdString());
    return texts;
  }
  void clickRow(TLibraryDialog& editor, ControlId id, int row, bool twice = false) {
    ClickListRow(list(editor, id), row, twice);
    settle();
  }
  bool enabled(TLibraryDialog& editor, ControlId id) { return control(editor, id)->isEnabled(); }
  // Clearing first makes the name replace the one an edited library brings along. The keys are
  // typed as given, so blanks at either end reach the field.
  void typeName(TLibraryDialog& editor, const std::string& name) {
    auto* edit = qobject_cast<QLineEdit*>(control(editor, kName));
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(name));
  }
  std::string settingsText() {
    std::ifstream file(home.path() / "lumavist.ini");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static int openPreviews() {
    int open = 0;
    // A closed window can stay among the top-level widgets until it is deleted, so only visible
    // ones count.
    for (QWidget* window : QApplication::topLevelWidgets())
      open += window->objectName() == "PreviewWindow" && window->isVisible();
    return open;
  }

  // Kept without a trailing slash; expected paths are built as folder + "/" + name.
  std::string folder;
  SIZE previewSize{0, 0};
  MediaLog media;
};

TEST_F(LibraryEditorTest, BuildsALibraryFromTheFilesOfAFolder) {
  LibraryName result;
  const int ended = run(
      std::nullopt,
      [&](TLibraryDialog& editor) {
        EXPECT_EQ(control(editor, kPath)->property("text").toString().toStdString(), folder);
        EXPECT_EQ(rows(editor, kDirs), (std::vector<std::string>{"[..]", "[Sub]"}));
        EXPECT_EQ(rows(editor, kFiles),
                  (std::vector<std::string>{"b.bmp", "IMG_2.jpg", "IMG_10.jpg", "my \"summer\" été.gif", "tune.mid"}));
        EXPECT_TRUE(rows(editor, kSelected).empty());
        // With no row selected in either list there is nothing for these buttons to act on.
        for (ControlId id : {kPreview, kAddFile, kRemove, kReorder}) EXPECT_FALSE(enabled(editor, id)) << id.value();

        clickRow(editor, kFiles, 1);
        EXPECT_TRUE(enabled(editor, kPreview) && enabled(editor, kAddFile));
        EXPECT_FALSE(enabled(editor, kRemove) || enabled(editor, kReorder));
        click(editor, kAddFile);
        // The second click finds IMG_2.jpg already in the list and adds nothing, because
        // duplicates are not allowed yet.
        click(editor, kAddFile);
        EXPECT_EQ(rows(editor, kSelected), (std::vector<std::string>{folder + "/IMG_2.jpg"})) << "no repeat";
        // Add All appends the four files that are missing, in the order of the file list, and
        // skips IMG_2.jpg. That one therefore stays first instead of moving behind b.bmp.
        click(editor, kAddAll);
        EXPECT_EQ(rows(editor, kSelected),
                  (std::vector<std::string>{folder + "/IMG_2.jpg", folder + "/b.bmp", folder + "/IMG_10.jpg",
                                            folder + "/my \"summer\" été.gif", folder + "/tune.mid"}));
        EXPECT_EQ(list(editor, kSelected)->currentRow(), 4) << "Add All shows the last one";
        EXPECT_TRUE(enabled(editor, kRemove) && enabled(editor, kReorder) && !enabled(editor, kAddFile));

        click(editor, kDuplicates);
        // All five files are added again, so 5 + 5 = 10. The double click on c.gif below makes 11,
        // which is why the saved keys run from File0 to File10.
        click(editor, kAddAll);
        EXPECT_EQ(rows(editor, kSelected).size(), 10u) << "with duplicates allowed, everything again";

        clickRow(editor, kDirs, 1, true);
        EXPECT_EQ(control(editor, kPath)->property("text").toString().toStdString(), folder + "/Sub");
        EXPECT_EQ(rows(editor, kDirs), (std::vector<std::string>{"[..]"}));
        EXPECT_EQ(rows(editor, kFiles), (std::vector<std::string>{"c.gif"}));
        clickRow(editor, kFiles, 0, true);
        EXPECT_EQ(rows(editor, kSelected).back(), folder + "/Sub/c.gif") << "a double click adds the file";
        // Row 0 is "[..]", which leads back up, so the folder saved on OK is the photo folder and
        // not Sub.
        clickRow(editor, kDirs, 0, true);
        EXPECT_EQ(control(editor, kPath)->property("text").toString().toStdString(), folder);
        // Grabbing renders the control at once, so the tooltip is checked in the state it has
        // after painting.
        control(editor, kPath)->grab();
        EXPECT_TRUE(control(editor, kPath)->toolTip().isEmpty()) << "a path that fits shows whole";

        typeName(editor, "  Holiday  ");
        click(editor, IDOK);
      },
      &result);
  EXPECT_EQ(ended, IDOK);
  EXPECT_EQ(result.key, "L0");
  EXPECT_EQ(result.name, "  Holiday  ") << "the name as typed";
  EXPECT_NE(settingsText().find("L0=  Holiday  \n"), std::string::npos) << settingsText();
  const std::vector<std::string> entries = ReadLibraryEntries("L0");
  ASSERT_EQ(entries.size(), 11u);
  EXPECT_EQ(entries[3], folder + "/my \"summer\" été.gif") << "the path opens as the file system spells it";
  EXPECT_EQ(entries[10], folder + "/Sub/c.gif");
  EXPECT_EQ(ReadLibraryKeys("L0").front(), "File0");
  EXPECT_EQ(ReadLibraryKeys("L0").back(), "File10");
  EXPECT_EQ(settingInFile("Setup", "CurrentDirectory"), folder);
  EXPECT_EQ(settingInFile("Setup", "AllowDuplicates"), "1");
}

// A line feed, a carriage return or a NUL cannot stand in a line of the settings file: names with
// one are in none of the editor's lists, and never keep a library from being saved.
TEST_F(LibraryEditorTest, NamesTheSettingsCannotKeepAreLeftOutOfTheListsAndTheLibraryIsSaved) {
  for (const char* name : {"line\nfeed.jpg", "carriage\rreturn.gif", "new\nfolder/d.jpg"}) {
    // For the first two names the parent is the photo folder, which exists already. The third
    // needs its own folder, whose name holds the line feed.
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
    std::ofstream(folder + "/" + name) << "x";
  }
  library(0, "Hand-edited", {"/p/A.bmp"});
  // What a damaged or hand-edited file can hold, which no write of the program gives.
  const auto edit = [this](const std::string& line, const std::string& replacement) {
    // The text is changed as a whole string, which can hold a NUL, and written back in binary so
    // that the bytes land in the file unchanged.
    std::string text = settingsText();
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    text.replace(at, line.size(), replacement);
    std::ofstream(home.path() / "lumavist.ini", std::ios::binary | std::ios::trunc) << text;
  };
  // The NUL is added as a one-character string because a literal converted to std::string would
  // end at it.
  edit("File0=/p/A.bmp\n",
       "File0=/p/A.bmp\nFile1=/p/B\r.bmp\nFile2=/p/C" + std::string(1, '\0') + ".bmp\nFile3=/p/D.bmp\n");
  // Reading the library still gives all four entries, the damaged ones included. It is the editor
  // that drops File1 and File2 from its list.
  ASSERT_EQ(ReadLibraryEntries("L0").size(), 4u);
  const int ended = run(LibraryName{"L0", "Hand-edited"}, [&](TLibraryDialog& editor) {
    EXPECT_EQ(rows(editor, kDirs), (std::vector<std::string>{"[..]", "[Sub]"}));
    EXPECT_EQ(rows(editor, kFiles),
              (std::vector<std::string>{"b.bmp", "IMG_2.jpg", "IMG_10.jpg", "my \"summer\" été.gif", "tune.mid"}));
    EXPECT_EQ(rows(editor, kSelected), (std::vector<std::string>{"/p/A.bmp", "/p/D.bmp"}));
    click(editor, kAddAll);
    click(editor, IDOK);
  });
  EXPECT_EQ(ended, IDOK);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  // The two good entries and the five files of the folder make seven, and the damaged lines are
  // gone from the saved library.
  EXPECT_EQ(
      ReadLibraryEntries("L0"),
      (std::vector<std::string>{"/p/A.bmp", "/p/D.bmp", folder + "/b.bmp", folder + "/IMG_2.jpg",
                                folder + "/IMG_10.jpg", folder + "/my \"summer\" été.gif", folder + "/tune.mid"}));

  // A stored folder that a NUL cuts short is no folder to start at.
  edit("CurrentDirectory=" + folder + "\n", "CurrentDirectory=" + folder + std::string(1, '\0') + "/Sub\n");
  // Cut at the NUL, the stored value would name the photo folder, which exists. The editor must
  // start where it would with no stored folder at all.
  run(std::nullopt, [&](TLibraryDialog& editor) {
    EXPECT_EQ(control(editor, kPath)->property("text").toString().toStdString(), StartingFolder(""));
    click(editor, IDCANCEL);
  });
}

TEST_F(LibraryEditorTest, ADeepPathStaysWholeAndShowsItsEndsAroundAnEllipsis) {
  // A single name of 120 letters makes the path too wide for the control, yet stays under the
  // usual limit of 255 bytes for a file name.
  const std::string deep = folder + "/" + std::string(120, 'd') + "/Ünïcode ordner";
  std::filesystem::create_directories(deep);
  setting("Setup", "CurrentDirectory", deep);
  run(std::nullopt, [&](TLibraryDialog& editor) {
    QWidget* path = control(editor, kPath);
    EXPECT_EQ(path->property("text").toString().toStdString(), deep);
    path->grab();
    EXPECT_EQ(path->toolTip().toStdString(), deep) << "the whole path on hover";
    click(editor, IDCANCEL);
  });
}

TEST_F(LibraryEditorTest, ReorderPutsTheEntryWhereTheUserClicks) {
  library(0, "Four", {"/p/A.bmp", "/p/B.bmp", "/p/C.bmp", "/p/D.bmp"});
  struct Case {
    int from, onto;
    std::vector<std::string> gives;
  };
  // The entry is taken out first and then put in at the clicked row's number, so it ends on that
  // row in both directions. From 0 onto 2, A leaves B C D and goes in at 2, giving B C A D. From 3
  // onto 1, D leaves A B C and goes in at 1, giving A D B C.
  for (const Case& c : {Case{0, 2, {"/p/B.bmp", "/p/C.bmp", "/p/A.bmp", "/p/D.bmp"}},
                        Case{3, 1, {"/p/A.bmp", "/p/D.bmp", "/p/B.bmp", "/p/C.bmp"}}}) {
    run(LibraryName{"L0", "Four"}, [&](TLibraryDialog& editor) {
      clickRow(editor, kSelected, c.from);
      click(editor, kReorder);
      EXPECT_EQ(control(editor, kMessage)->property("text").toString().toStdString(), "*** CLICK ON DESTINATION ***");
      clickRow(editor, kSelected, c.onto);
      EXPECT_EQ(rows(editor, kSelected), c.gives) << c.from << " onto " << c.onto;
      EXPECT_EQ(control(editor, kMessage)->property("text").toString().toStdString(), kNoMessage);
      EXPECT_TRUE(list(editor, kSelected)->selectedItems().isEmpty());
      // Cancel keeps the stored library at A B C D, which the next case and the run below start
      // from.
      click(editor, IDCANCEL);
    });
  }
  run(LibraryName{"L0", "Four"}, [&](TLibraryDialog& editor) {
    clickRow(editor, kSelected, 1);
    click(editor, kReorder);
    click(editor, kReorder);
    clickRow(editor, kSelected, 3);
    EXPECT_EQ(rows(editor, kSelected)[1], "/p/B.bmp") << "a second Reorder cancels the move";
    click(editor, kReorder);
    QListWidget* selectedRows = list(editor, kSelected);
    // A click with Control held on the selected row deselects it. The move started by Reorder then
    // has no entry left to work on.
    QTest::mouseClick(selectedRows->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      selectedRows->visualItemRect(selectedRows->item(3)).center());
    settle();
    EXPECT_EQ(control(editor, kMessage)->property("text").toString().toStdString(), kNoMessage)
        << "taking the selection away cancels the move";
    // An ordinary selection again: had the move survived, D would have gone to the front and C
    // would be at index 3.
    clickRow(editor, kSelected, 0);
    EXPECT_EQ(rows(editor, kSelected)[3], "/p/D.bmp");

    click(editor, kReorder);
    click(editor, kClearAll);
    EXPECT_EQ(control(editor, kMessage)->property("text").toString().toStdString(), kNoMessage);
    click(editor, kAddAll);
    clickRow(editor, kSelected, 0);
    EXPECT_EQ(rows(editor, kSelected).front(), folder + "/b.bmp") << "after Clear All a click moves nothing";

    // Removing b.bmp leaves no row selected, so the buttons that need a selection go off again
    // although the list still has entries.
    click(editor, kRemove);
    EXPECT_EQ(rows(editor, kSelected).front(), folder + "/IMG_2.jpg");
    EXPECT_FALSE(enabled(editor, kRemove) || enabled(editor, kReorder) || enabled(editor, kPreview));
    clickRow(editor, kSelected, 0, true);
    EXPECT_EQ(rows(editor, kSelected).front(), folder + "/IMG_10.jpg") << "a double click removes";
    typeName(editor, "Four");
    click(editor, IDOK);
  });
  // Five files were added and two removed, so three are saved over a library that had four. The
  // old fourth key has to be deleted as well, or it would come back as an entry.
  const std::vector<std::string> entries = ReadLibraryEntries("L0");
  EXPECT_EQ(entries, (std::vector<std::string>{folder + "/IMG_10.jpg", folder + "/my \"summer\" été.gif",
                                               folder + "/tune.mid"}));
  EXPECT_EQ(ReadLibraryKeys("L0"), (std::vector<std::string>{"File0", "File1", "File2"})) << "no stale File3";
}

TEST_F(LibraryEditorTest, CancelAndABlankNameWriteNothing) {
  const std::string before = settingsText();
  // Filled beforehand, so the check at the end shows that Cancel hands back an empty result.
  LibraryName result{"x", "y"};
  EXPECT_EQ(run(
                std::nullopt,
                [&](TLibraryDialog& editor) {
                  // Moving to Sub gives the editor a changed folder that it could save; Cancel
                  // must leave that out of the file too.
                  clickRow(editor, kDirs, 1, true);
                  click(editor, kAddAll);
                  // A name of blanks alone counts as blank, although blanks around other text are
                  // kept, as in "  Holiday  ".
                  typeName(editor, "   ");
                  click(editor, IDOK);
                  ASSERT_EQ(boxes.size(), 1u);
                  EXPECT_EQ(boxes[0].text, "Library Name cannot be left blank");
                  EXPECT_EQ(boxes[0].caption, "Field error");
                  EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "the editor stays open";
                  typeName(editor, "Kept?");
                  click(editor, IDCANCEL);
                },
                &result),
            IDCANCEL);
  EXPECT_TRUE(result.key.empty() && result.name.empty());
  EXPECT_EQ(settingsText(), before) << "not even CurrentDirectory";
}

TEST_F(LibraryEditorTest, ASettingsFileThatCannotBeWrittenKeepsTheEditorOpen) {
  // The path runs through lumavist.ini, which is a file, so no folder can be made there and the
  // write must fail.
  const std::string unwritable = (home.path() / "lumavist.ini" / "below a file").string();
  LibraryName result;
  run(
      std::nullopt,
      [&](TLibraryDialog& editor) {
        // Set only once the editor is up, so that it opens with the settings of the real test
        // home. The variable goes back when the callback ends, after Cancel.
        const ScopedEnv elsewhere("LUMAVIST_HOME", unwritable.c_str());
        click(editor, kAddAll);
        typeName(editor, "Lost?");
        click(editor, IDOK);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Cannot write file " + unwritable + "/lumavist.ini. \n\n The library was not saved.");
        EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
        EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "nothing typed or picked is lost";
        click(editor, IDCANCEL);
      },
      &result);
  EXPECT_TRUE(result.name.empty());
}

TEST_F(LibraryEditorTest, NewAndEditInTheMainDialog) {
  library(0, "Zero", {"/p/0.bmp"});
  library(1, "One", {"/p/1.bmp"});
  library(2, "Two", {"/p/2.bmp"});
  // Leaves a gap in the keys: the combo box shows Zero and Two in rows 0 and 1, stored under L0
  // and L2. The new library must become L3 and not fill the free L1.
  ASSERT_TRUE(DeleteLibrary("L1"));
  startProgram();
  TMainDialog& dialog = mainDialog();
  auto* combo = dynamic_cast<TComboBox*>(dialog.controlById(MainDialogControl::LibraryList));
  ASSERT_NE(combo, nullptr);

  // Armed before the click, because the click on New Library returns only after the editor has
  // closed.
  whenEditorOpens([&](TLibraryDialog& editor) {
    EXPECT_TRUE(dialog.host()->isMinimized()) << "the parent is minimized while the editor runs";
    EXPECT_TRUE(qobject_cast<QLineEdit*>(control(editor, kName))->text().isEmpty());
    clickRow(editor, kFiles, 0);
    click(editor, kAddFile);
    typeName(editor, "Newest");
    click(editor, IDOK);
  });
  click(dialog, MainDialogControl::NewLibrary);
  EXPECT_FALSE(dialog.host()->isMinimized());
  ASSERT_EQ(combo->GetCount(), 3);
  EXPECT_EQ(combo->GetString(2), "Newest");
  EXPECT_EQ(combo->GetSelIndex(), 2);
  EXPECT_EQ(settingInFile("Libraries", "L3"), "Newest") << "one more than the largest key";
  EXPECT_EQ(ReadLibraryEntries("L3"), (std::vector<std::string>{folder + "/b.bmp"}));

  combo->SetSelIndex(0);
  whenEditorOpens([&](TLibraryDialog& editor) {
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(editor, kName))->text().toStdString(), "Zero");
    EXPECT_EQ(rows(editor, kSelected), (std::vector<std::string>{"/p/0.bmp"}));
    typeName(editor, "Renamed");
    click(editor, IDOK);
  });
  click(dialog, MainDialogControl::EditLibrary);
  EXPECT_EQ(combo->GetString(0), "Renamed");
  EXPECT_EQ(combo->GetSelIndex(), 0);
  EXPECT_EQ(settingInFile("Libraries", "L0"), "Renamed") << "the key stays";

  // Row 1 is the library stored under L2, so a row's number cannot stand in for its key.
  combo->SetSelIndex(1);
  whenEditorOpens([&](TLibraryDialog& editor) {
    typeName(editor, "Cancelled");
    click(editor, IDCANCEL);
  });
  click(dialog, MainDialogControl::EditLibrary);
  EXPECT_EQ(combo->GetString(1), "Two");
  EXPECT_EQ(settingInFile("Libraries", "L2"), "Two");
}

TEST_F(LibraryEditorTest, EditWithoutALibraryIsRefused) {
  startProgram();
  // No callback waits for an editor here: the refusal has to come before one opens.
  click(mainDialog(), MainDialogControl::EditLibrary);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No libraries exist to edit !");
  EXPECT_EQ(boxes[0].caption, "Field error");
}

TEST_F(LibraryEditorTest, PreviewsOpenUpToTenAndCloseWithTheEditor) {
  // Eleven pictures are one more than the ten previews that may be open together.
  for (int i = 0; i < 11; ++i) picture("p" + std::to_string(i) + ".bmp", kBlue);
  const std::string gone = picture("gone.bmp", kRed);
  library(0, "Pictures", {gone});
  setting("Setup", "CurrentDirectory", home.path().string());
  // Deleted after it was saved in the library, so the entry is still listed and its absence shows
  // only when Preview is pressed.
  std::filesystem::remove(gone);
  run(LibraryName{"L0", "Pictures"}, [&](TLibraryDialog& editor) {
    clickRow(editor, kSelected, 0);
    click(editor, kPreview);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        "File " + gone + " does not exist.\n\n You must either make the file available or remove it from the library.");
    EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
    EXPECT_EQ(openPreviews(), 0);

    for (int row = 0; row < 11; ++row) {
      clickRow(editor, kFiles, row);
      click(editor, kPreview);
    }
    EXPECT_EQ(openPreviews(), 10);
    // The first box is the one about the missing file, and the second comes from the eleventh
    // preview; the ten before it raised none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "You have too many preview windows open.\nClose an existing window to view this file.");
    EXPECT_EQ(boxes[1].caption, "Preview");
    // Help is opened so that closing the editor has a help window to shut: the calls must be
    // HELP_CONTEXT, then HELP_QUIT.
    click(editor, IDHELP);
    click(editor, IDCANCEL);
  });
  settle();
  EXPECT_EQ(openPreviews(), 0) << "the editor closes its previews";
  ASSERT_EQ(helpCalls.size(), 2u);
  EXPECT_EQ(helpCalls[0].command, HELP_CONTEXT);
  EXPECT_EQ(helpCalls[0].data, 6u);
  EXPECT_EQ(helpCalls[1].command, HELP_QUIT);
}

TEST_F(LibraryEditorTest, ViewingASoundEntryPlaysItAndClosingTheEditorStopsIt) {
  run(std::nullopt, [&](TLibraryDialog& editor) {
    const std::vector<std::string> files = rows(editor, kFiles);
    const auto tune = std::find(files.begin(), files.end(), "tune.mid");
    ASSERT_NE(tune, files.end());
    // The row is looked up by name, so the test does not depend on how the file list is sorted.
    clickRow(editor, kFiles, int(tune - files.begin()));
    click(editor, kPreview);
    // "stop midi", "close midi", "open sequencer!PATH alias midi", "play midi"
    EXPECT_EQ(media.music.take(), (std::vector<std::string>{"play " + folder + "/tune.mid"}));
    EXPECT_EQ(openPreviews(), 0) << "a sound opens no preview window";
    click(editor, IDCANCEL);
  });
  // The earlier take emptied the log, so this sees only what closing the editor sent.
  EXPECT_EQ(media.music.take(), (std::vector<std::string>{"stop"}));
}

}  // namespace
