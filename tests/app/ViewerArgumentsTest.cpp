#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>
#include <string>
#include <vector>

#include "app/ShowEntries.h"
#include "app/ViewerArguments.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

class ViewerArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    touch(folder() / "IMG_10.jpg");
    touch(folder() / "IMG_2.JPG");
    touch(folder() / "b.png");
    touch(folder() / ".hidden.jpg");
    touch(folder() / "notes.txt");
    touch(folder() / "chime.wav");
    touch(folder() / "inner" / "IMG_1.webp");
    touch(folder() / "inner" / "deeper" / "c.heic");
    fs::create_directory_symlink(folder() / "inner", folder() / "link");
    fs::create_directory(folder() / "photo.jpg");  // a folder, whatever its name
  }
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
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const ViewerArguments read = ReadViewerArguments(c.arguments);
    EXPECT_EQ(read.action, c.action);
    if (c.action == Action::Show) {
      EXPECT_EQ(read.paths, c.paths);
      EXPECT_EQ(read.recursive, c.recursive);
    }
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

TEST_F(ViewerArgumentsTest, FoldersGiveTheirPicturesInNaturalOrderAndFilesAsTheyAre) {
  EXPECT_EQ(CollectShowEntries({folder().string()}, false),
            (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg")}));
  // Inner folders after the folder's own pictures, each once: the link to one is not followed.
  EXPECT_EQ(CollectShowEntries({folder().string()}, true),
            (std::vector<std::string>{at("b.png"), at("IMG_2.JPG"), at("IMG_10.jpg"), at("inner/IMG_1.webp"),
                                      at("inner/deeper/c.heic")}));
  // Files named one by one: any entry a library may hold, in the order given; others are passed over.
  EXPECT_EQ(CollectShowEntries({at("chime.wav"), at("notes.txt"), at(".hidden.jpg"), at("IMG_2.JPG")}, false),
            (std::vector<std::string>{at("chime.wav"), at(".hidden.jpg"), at("IMG_2.JPG")}));
  // Relative paths come back absolute.
  const fs::path before = fs::current_path();
  fs::current_path(folder());
  EXPECT_EQ(CollectShowEntries({"inner/IMG_1.webp"}, false), (std::vector<std::string>{at("inner/IMG_1.webp")}));
  fs::current_path(before);
}

TEST_F(ViewerArgumentsTest, TheCaptionNamesWhatWasGiven) {
  EXPECT_EQ(ShowCaption({folder().string()}), "photos");
  EXPECT_EQ(ShowCaption({folder().string() + "/"}), "photos");
  EXPECT_EQ(ShowCaption({at("b.png"), at("IMG_2.JPG"), at("inner")}), "b.png and 2 more");
}

// The built program: what it prints and the status it ends with, without opening a window.
struct ProgramRun {
  int status;
  std::string out, err;
};
ProgramRun runProgram(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(LUMAVIST_BINARY_DIR "/lumavist", arguments);
  EXPECT_TRUE(program.waitForFinished(20000)) << arguments.join(' ').toStdString();
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

TEST(ViewerCommandLine, HelpAndVersionPrintAndEndAndABadArgumentEndsWithTwo) {
  const ProgramRun help = runProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: lumavist"), std::string::npos) << help.out;
  const ProgramRun version = runProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("lumavist ") + LUMAVIST_VERSION + "\n");
  const ProgramRun bogus = runProgram({"--bogus"});
  EXPECT_EQ(bogus.status, 2);
  EXPECT_EQ(bogus.out, "");
  EXPECT_NE(bogus.err.find("lumavist: unknown option --bogus\n"), std::string::npos) << bogus.err;
  EXPECT_EQ(runProgram({"/no/such/picture.jpg"}).status, 2);
}

}  // namespace
