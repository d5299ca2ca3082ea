/*
 * Checks the way from raw arguments to a picture show: ReadViewerArguments sorts them into an
 * action, CollectShowEntries turns paths into entries, and PlanCommandLineShow makes a show or a
 * refusal of what was read. These steps run in process against a small photo folder built anew for
 * each test that needs it. The last test starts the built program instead and compares its output
 * and exit status, so the texts a user sees are pinned as well.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLineShow.h"
#include "app/ShowEntries.h"
#include "app/ViewerArguments.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// The parent folders come first, since an ofstream does not create them and would fail without a
// word. One byte is enough content: the expected listings take a .jpg holding only an x for a
// picture.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Each file and folder made here stands for one rule of the listing, so adding or renaming one
// changes the expected lists and positions in several tests.
class ViewerArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Plain text order would put IMG_10 before IMG_2, so this pair shows whether numbers are
    // compared as numbers. The upper-case ending of the second shows that its case does not
    // matter.
    touch(folder() / "IMG_10.jpg");
    touch(folder() / "IMG_2.JPG");
    touch(folder() / "b.png");
    touch(folder() / ".hidden.jpg");
    touch(folder() / "notes.txt");
    touch(folder() / "chime.wav");
    touch(folder() / "inner" / "IMG_1.webp");
    touch(folder() / "inner" / "deeper" / "c.heic");
    // A listing that followed this link would give the pictures of the inner folder twice.
    fs::create_directory_symlink(folder() / "inner", folder() / "link");
    fs::create_directory(folder() / "photo.jpg");  // a folder, whatever its name
  }
  // A named folder inside the temporary one, so that the captions expected later can be the fixed
  // word photos.
  fs::path folder() const { return temp.path() / "photos"; }
  std::string at(const std::string& name) const { return (folder() / name).string(); }

  TempDirectory temp;
};

using Action = ViewerArguments::Action;

TEST_F(ViewerArgumentsTest, EveryKindOfArgument) {
  const std::string file = at("b.png"), dir = folder().string();
  const struct {
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> paths;
    bool recursive;
    // Empty in the rows that are accepted, and compared in every row, so an accepted command line
    // must leave no text behind.
    std::string refusal;
  } cases[] = {
      {{}, Action::MainDialog, {}, false, ""},
      // The shapes with which the command tail has always chosen the application.
      {{""}, Action::MainDialog, {}, false, ""},
      {{"", "/s"}, Action::MainDialog, {}, false, ""},
      {{" /s"}, Action::MainDialog, {}, false, ""},
      {{"/S"}, Action::MainDialog, {}, false, ""},
      {{"/C", "extra"}, Action::MainDialog, {}, false, ""},
      {{"/p", "1234"}, Action::MainDialog, {}, false, ""},
      // Paths and options.
      {{file}, Action::Show, {file}, false, ""},
      {{dir, file}, Action::Show, {dir, file}, false, ""},
      {{"-r", dir}, Action::Show, {dir}, true, ""},
      {{dir, "--recursive"}, Action::Show, {dir}, true, ""},
      {{"--", dir}, Action::Show, {dir}, false, ""},
      {{"-r"}, Action::MainDialog, {}, true, ""},
      {{"--help"}, Action::Help, {}, false, ""},
      {{"-h", "anything"}, Action::Help, {}, false, ""},
      {{file, "--version"}, Action::Version, {}, false, ""},
      // Refusals.
      {{"--bogus"}, Action::Refuse, {}, false, "unknown option --bogus"},
      {{"-x"}, Action::Refuse, {}, false, "unknown option -x"},
      {{file, "missing.jpg"}, Action::Refuse, {}, false, "missing.jpg: no such file or folder"},
      {{"--", "--help"}, Action::Refuse, {}, false, "--help: no such file or folder"},
      {{"/no/such/folder"}, Action::Refuse, {}, false, "/no/such/folder: no such file or folder"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The brackets keep empty arguments and blanks visible in a failure message: an empty one
    // followed by /s reads [][/s].
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const ViewerArguments read = ReadViewerArguments(c.arguments);
    EXPECT_EQ(read.action, c.action);
    // Paths and the recursive flag are compared only for a show; in the other rows those columns
    // are not checked. The row with -r alone states true for recursive without this test proving
    // it.
    if (c.action == Action::Show) {
      EXPECT_EQ(read.paths, c.paths);
      EXPECT_EQ(read.recursive, c.recursive);
    }
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

// What the show options choose, beside the paths.
struct Chosen {
  // Empty means that neither option was given, which is not the same as false: -W sets false.
  std::optional<bool> fullScreen = std::nullopt;
  // Empty when no delay was given. Zero is a value of its own, as --slideshow-delay=0 shows.
  std::optional<unsigned> interval = std::nullopt;
  bool manual = false, randomize = false, recursive = false;
  // Stands for an absent --start-at, so no row may pass this very text as a value.
  std::string startAt = "(none)";
  // Compares member by member, so a row proves not only what its options set but also that they
  // leave the other members at their defaults.
  bool operator==(const Chosen&) const = default;
};
// GoogleTest finds this operator through the type's namespace and prints both sides of a failed
// comparison with it. An unset optional is shown as -1, which neither a flag nor an interval can
// be.
std::ostream& operator<<(std::ostream& out, const Chosen& c) {
  return out << "fullScreen " << (c.fullScreen ? int(*c.fullScreen) : -1) << ", interval "
             << (c.interval ? int(*c.interval) : -1) << ", manual " << c.manual << ", randomize " << c.randomize
             << ", recursive " << c.recursive << ", startAt " << c.startAt;
}

// In a bundle the letters are read in turn, and one that needs a value takes the rest of the word:
// -zD7 sets randomize and then an interval of 7. With nothing left in the word, as in -FD 7, the
// value is the next argument.
TEST_F(ViewerArgumentsTest, ShowOptionsShortLongBundledAndTheirBadValues) {
  const std::string dir = folder().string();
  const struct {
    std::vector<std::string> arguments;
    Chosen chosen;
    std::string refusal;
  } cases[] = {
      {{dir}, {}, ""},
      {{"-F", dir}, {.fullScreen = true}, ""},
      {{"--fullscreen", dir}, {.fullScreen = true}, ""},
      {{"-W", dir}, {.fullScreen = false}, ""},
      {{"-F", "--window", dir}, {.fullScreen = false}, ""},  // the last of the two counts
      {{"--window", dir, "-F"}, {.fullScreen = true}, ""},
      {{"-D", "5", dir}, {.interval = 5}, ""},
      {{"-D5", dir}, {.interval = 5}, ""},
      {{"--slideshow-delay", "1.5", dir}, {.interval = 2}, ""},
      {{"--slideshow-delay=0", dir}, {.interval = 0}, ""},
      {{"-D", "3", "-D", "0.4", dir}, {.interval = 0}, ""},
      {{"-m", "-z", dir}, {.manual = true, .randomize = true}, ""},
      {{"--manual", "--randomize", dir}, {.manual = true, .randomize = true}, ""},
      {{"-rFzm", dir}, {.fullScreen = true, .manual = true, .randomize = true, .recursive = true}, ""},
      {{"-FD", "7", dir}, {.fullScreen = true, .interval = 7}, ""},
      {{"-zD7", dir}, {.interval = 7, .randomize = true}, ""},
      {{"--start-at", at("b.png"), dir}, {.startAt = at("b.png")}, ""},
      {{"--start-at=IMG_2.JPG", dir}, {.startAt = "IMG_2.JPG"}, ""},
      {{"--start-at", "--", dir}, {.startAt = "--"}, ""},  // a value is the next argument, whatever it is
      // Options without a path still start the main dialog, once read without fault.
      {{"-F", "-D", "3"}, {.fullScreen = true, .interval = 3}, ""},
      // Bad values and misspellings.
      {{"-D"}, {}, "option -D needs a number of seconds"},
      {{dir, "--slideshow-delay"}, {}, "option --slideshow-delay needs a number of seconds"},
      {{"-D", "abc", dir}, {}, "option -D: 'abc' is not a number of seconds from 0 to 65535"},
      {{"-D", "-1", dir}, {}, "option -D: '-1' is not a number of seconds from 0 to 65535"},
      {{"--slideshow-delay=65536", dir},
       {},
       "option --slideshow-delay: '65536' is not a number of seconds from 0 to 65535"},
      {{"-D", "", dir}, {}, "option -D: '' is not a number of seconds from 0 to 65535"},
      {{dir, "--start-at"}, {}, "option --start-at needs a file"},
      {{"--fullscreen=yes", dir}, {}, "option --fullscreen takes no value"},
      {{"-Fq", dir}, {}, "unknown option -q"},
      {{"--full", dir}, {}, "unknown option --full"},
      {{"--bogus=3", dir}, {}, "unknown option --bogus"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const ViewerArguments read = ReadViewerArguments(c.arguments);
    EXPECT_EQ(read.refusal, c.refusal);
    // A refused row ends here: what the other members hold after a refusal is not pinned.
    if (!c.refusal.empty()) {
      EXPECT_EQ(read.action, Action::Refuse);
      continue;
    }
    // The expected action follows from the row itself. With the folder among the arguments a show
    // is due, without it the main dialog; of the accepted rows only -F -D 3 goes the second way.
    const bool hasPath = std::find(c.arguments.begin(), c.arguments.end(), dir) != c.arguments.end();
    EXPECT_EQ(read.action, hasPath ? Action::Show : Action::MainDialog);
    // The values are matched to the members of Chosen by position. Manual, randomize and recursive
    // are all bools, so exchanging two of them would still compile and compare the wrong options.
    EXPECT_EQ((Chosen{read.fullScreen, read.intervalSeconds, read.manual, read.randomize, read.recursive,
                      read.startAt.value_or("(none)")}),
              c.chosen);
  }
}

// The upper limit is judged after rounding: 65535.4 becomes 65535 and is accepted, 65535.5 would
// become 65536 and is not. Digits may be missing on one side of the point but not on both.
TEST(IntervalSeconds, WholeSecondsRoundedHalfUpAndNothingElse) {
  const struct {
    const char* text;
    // Empty where the text is refused. It is refused as a whole: "1 " does not give the 1 in front
    // of the blank.
    std::optional<unsigned> seconds;
  } cases[] = {
      {"0", 0},
      {"0.4", 0},
      {"0.5", 1},
      {"1.5", 2},
      {"1.49", 1},
      {".5", 1},
      {"3.", 3},
      {"007", 7},
      {"65535", 65535},
      {"65535.4", 65535},
      {"65535.5", {}},
      {"65536", {}},
      {"99999999999999999999", {}},
      {"", {}},
      {".", {}},
      {"1.2.3", {}},
      {"-1", {}},
      {"+1", {}},
      {"1e3", {}},
      {" 1", {}},
      {"1 ", {}},
      {"1,5", {}},
      {"0x10", {}},
      {"inf", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadIntervalSeconds(c.text), c.seconds) << "[" << c.text << "]";
}

TEST_F(ViewerArgumentsTest, FoldersGiveTheirPicturesInNaturalOrderAndFilesAsTheyAre) {
  EXPECT_EQ(CollectShowEntries({folder().string()}, false).paths,
            (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg")}));
  // Inner folders after the folder's own pictures, each once: the link to one is not followed.
  EXPECT_EQ(CollectShowEntries({folder().string()}, true).paths,
            (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg"), at("inner/IMG_1.webp"),
                                      at("inner/deeper/c.heic")}));
  // Files named one by one: any entry a library may hold, in the order given; others are passed over.
  EXPECT_EQ(CollectShowEntries({at("chime.wav"), at("notes.txt"), at(".hidden.jpg"), at("IMG_2.JPG")}, false).paths,
            (std::vector<std::string>{at("chime.wav"), at(".hidden.jpg"), at("IMG_2.JPG")}));
  // Relative paths come back absolute.
  const fs::path before = fs::current_path();
  // A relative path depends on the current folder of the process, so the test moves there for one
  // call.
  fs::current_path(folder());
  EXPECT_EQ(CollectShowEntries({"inner/IMG_1.webp"}, false).paths, (std::vector<std::string>{at("inner/IMG_1.webp")}));
  // The current folder belongs to the whole process, so later tests would otherwise start inside
  // this test's folder. The check in between is an EXPECT, which does not leave the function, so
  // this line is reached even when it fails.
  fs::current_path(before);
}

// Names that a line of the settings file cannot hold (a line feed, a carriage return) are left out
// of every show and counted, across all the folders given, for the one notice the show gives.
TEST_F(ViewerArgumentsTest, NamesTheSettingsCannotKeepAreLeftOutAndCounted) {
  // Two of the names with a break lie directly in the folder. In the third the break is in the
  // name of a folder above the picture, which spoils the full path just as much.
  touch(folder() / "line\nfeed.jpg");
  touch(folder() / "carriage\rreturn.png");
  touch(folder() / "inner" / "new\nfolder" / "d.jpg");
  const ShowEntries flat = CollectShowEntries({folder().string()}, false);
  EXPECT_EQ(flat.paths, (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg")}));
  EXPECT_EQ(flat.leftOut, 2);
  const ShowEntries deep = CollectShowEntries({folder().string()}, true);
  EXPECT_EQ(deep.paths, (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg"),
                                                  at("inner/IMG_1.webp"), at("inner/deeper/c.heic")}));
  // The two of the flat listing and the one below the inner folder.
  EXPECT_EQ(deep.leftOut, 3);
  // The folder gives 2, the folder with a line feed in its name 1, and the file named by itself 1
  // more, although the first folder has already counted it. The count goes by mention, not by
  // distinct file.
  EXPECT_EQ(CollectShowEntries({folder().string(), at("inner/new\nfolder"), at("line\nfeed.jpg")}, false).leftOut, 4);

  // Given alone, such a file is in no show, its folder's or its own.
  const CommandLineShowPlan alone = PlanCommandLineShow(ReadViewerArguments({at("line\nfeed.jpg")}));
  // A plan without entries is still a show and not a refusal. The check is an ASSERT because the
  // next lines read through show.
  ASSERT_TRUE(alone.show);
  EXPECT_TRUE(alone.show->entries.empty());
  EXPECT_EQ(alone.show->leftOut, 1);
  const CommandLineShowPlan inFolder = PlanCommandLineShow(ReadViewerArguments({at("b.png")}));
  ASSERT_TRUE(inFolder.show);
  EXPECT_EQ(inFolder.show->firstEntry, 1);
  EXPECT_EQ(inFolder.show->leftOut, 2) << "its folder's";

  // Both forms are pinned whole, since the verb, the pronoun and the last noun change with the
  // number too.
  EXPECT_EQ(LeftOutNotice(1), "1 picture was left out of the show because its name has a line break in it.");
  EXPECT_EQ(LeftOutNotice(4), "4 pictures were left out of the show because their names have line breaks in them.");
}

// One file is widened to its folder's listing if that listing contains it. A start entry does not
// prevent this and wins over the file: --start-at b.png with only IMG_2.JPG opens the folder at 1,
// not at 2.
TEST_F(ViewerArgumentsTest, AFileAloneOpensItsFolderAtItAndStartAtMustNameAnEntry) {
  const std::string dir = folder().string();
  const std::vector<std::string> inFolder{"b.png", "IMG_2.JPG", "IMG_10.jpg"};
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> entries;  // in the folder
    // Counted from 1: IMG_2.JPG is second in its folder's list and gives 2. It is 0 where the
    // arguments single out no entry, and where a file is shown alone because the listing lacks it.
    int firstEntry;
    // The folder's name when one file was widened to its folder, the file's own name when it was
    // not.
    std::string caption;
  } cases[] = {
      {{at("IMG_2.JPG")}, inFolder, 2, "photos"},
      {{"-r", at("IMG_10.jpg")},
       {"b.png", "IMG_2.JPG", "IMG_10.jpg", "inner/IMG_1.webp", "inner/deeper/c.heic"},
       3,
       "photos"},
      {{at("inner/IMG_1.webp")}, {"inner/IMG_1.webp"}, 1, "inner"},
      // Two files are exactly those; files the listing leaves out are shown alone.
      {{at("IMG_10.jpg"), at("b.png")}, {"IMG_10.jpg", "b.png"}, 0, "IMG_10.jpg and 1 more"},
      {{at(".hidden.jpg")}, {".hidden.jpg"}, 0, ".hidden.jpg"},
      {{at("chime.wav")}, {"chime.wav"}, 0, "chime.wav"},
      {{at("notes.txt")}, {}, 0, "notes.txt"},
      {{dir}, inFolder, 0, "photos"},
      // --start-at names an entry by its path, whichever way it is spelled.
      {{"--start-at", at("IMG_10.jpg"), dir}, inFolder, 3, "photos"},
      {{"--start-at", at("inner/../b.png"), at("IMG_2.JPG")}, inFolder, 1, "photos"},
      {{"--start-at", at("b.png"), at("IMG_10.jpg"), at("b.png")}, {"IMG_10.jpg", "b.png"}, 2, "IMG_10.jpg and 1 more"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLineShowPlan plan = PlanCommandLineShow(ReadViewerArguments(c.arguments));
    ASSERT_TRUE(plan.show) << plan.refusal;
    std::vector<std::string> entries;
    // The table names entries relative to the folder, while the plan holds full paths, so they are
    // completed before the comparison.
    for (const std::string& name : c.entries) entries.push_back(at(name));
    EXPECT_EQ(plan.show->entries, entries);
    EXPECT_EQ(plan.show->firstEntry, c.firstEntry);
    EXPECT_EQ(plan.show->caption, c.caption);
  }
  // Four ways to miss: a file that is no picture, a picture of an inner folder while the listing
  // is flat, a file that does not exist, and a bare name, which is not looked up inside the folder
  // given.
  for (const std::string& notAnEntry :
       {at("notes.txt"), at("inner/IMG_1.webp"), at("gone.jpg"), std::string("b.png")}) {
    const CommandLineShowPlan plan = PlanCommandLineShow(ReadViewerArguments({"--start-at", notAnEntry, dir}));
    EXPECT_FALSE(plan.show);
    EXPECT_EQ(plan.refusal, "option --start-at: '" + notAnEntry + "' is none of the pictures to show");
  }
  // The options reach the show as they were read.
  const CommandLineShowPlan plan = PlanCommandLineShow(ReadViewerArguments({"-W", "-D", "2.5", "-mz", dir}));
  ASSERT_TRUE(plan.show);
  EXPECT_EQ(plan.show->fullScreen, false);
  // The 2.5 seconds are rounded half up.
  EXPECT_EQ(plan.show->intervalSeconds, 3u);
  EXPECT_TRUE(plan.show->manual);
  EXPECT_TRUE(plan.show->randomize);
}

TEST_F(ViewerArgumentsTest, TheCaptionNamesWhatWasGiven) {
  EXPECT_EQ(ShowCaption({folder().string()}), "photos");
  // In std::filesystem the last part of a path that ends in a slash is empty, so this spelling
  // needs care to keep its name.
  EXPECT_EQ(ShowCaption({folder().string() + "/"}), "photos");
  // The first path gives the name; the others are only counted, folders like files.
  EXPECT_EQ(ShowCaption({at("b.png"), at("IMG_2.JPG"), at("inner")}), "b.png and 2 more");
}

// The built program: what it prints and the status it ends with, without opening a window.
struct ProgramRun {
  int status;
  std::string out, err;
};
// Runs the program to its end and only then reads both streams, which QProcess has gathered
// meanwhile. The offscreen platform lets it start on a machine without a display.
ProgramRun runProgram(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // Without it Qt says so on standard error.
  const TempDirectory runtime;
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string()));
  program.setProcessEnvironment(environment);
  program.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
  // An EXPECT, because GoogleTest's ASSERT macros do not compile in a function that returns a
  // value. A run of more than 20 seconds is recorded as a failure of the calling test.
  EXPECT_TRUE(program.waitForFinished(20000)) << arguments.join(' ').toStdString();
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

TEST(ViewerCommandLine, HelpAndVersionPrintAndEndAndABadArgumentEndsWithTwoAndOneLine) {
  const ProgramRun help = runProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: lumavist"), std::string::npos) << help.out;
  // Each text is looked for by itself, so the help may be rearranged around them, but these words
  // must stay exactly as they are.
  for (const char* option : {"-F, --fullscreen", "-W, --window", "-D, --slideshow-delay SECONDS", "-m, --manual",
                             "-z, --randomize", "--start-at FILE", "-r, --recursive",
                             "On Wayland the screen saver cannot draw in a daemon's window or on the root window.\n"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const ProgramRun version = runProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("lumavist ") + LUMAVIST_VERSION + "\n");
  // A folder that exists, so that the rows passing it are refused for their option and not for a
  // missing path.
  const TempDirectory folder;
  const QString dir = QString::fromStdString(folder.path().string());
  const struct {
    QStringList arguments;
    std::string line;
  } refused[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"/no/such/picture.jpg"}, "/no/such/picture.jpg: no such file or folder"},
      {{"-D", "x", dir}, "option -D: 'x' is not a number of seconds from 0 to 65535"},
      {{dir, "-m", "--slideshow-delay"}, "option --slideshow-delay needs a number of seconds"},
      {{"--start-at", "/no/such.jpg", dir}, "option --start-at: '/no/such.jpg' is none of the pictures to show"},
  };
  for (const auto& r : refused) {
    const ProgramRun run = runProgram(r.arguments);
    EXPECT_EQ(run.status, 2) << r.line;
    EXPECT_EQ(run.out, "");
    // All of standard error is compared, so a single extra line from a library would fail the row.
    // That is why runProgram supplies a runtime directory.
    EXPECT_EQ(run.err, "lumavist: " + r.line + " (see lumavist --help)\n");
  }
}

}  // namespace
