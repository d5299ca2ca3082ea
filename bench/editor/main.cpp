// The library editor on a folder of 5000 pictures: reading the folder for the lists (ours beside
// Qt's own sorted directory listing of the same endings), opening the editor there, and Add All
// into an empty selection and again over a selection that holds every file already (each path
// a duplicate to refuse).
//
//   bench_editor     (runs offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "decode/PictureKind.h"
#include "dialogs/EditorFolders.h"
#include "dialogs/LibraryDialog.h"
#include "platform/cd/CdDrive.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"
#include "resources/Dialog2.h"
#include "settings/Settings.h"

namespace {

constexpr int kPictures = 5000;

class PictureFolder {
 public:
  PictureFolder() {
    char pattern[] = "/tmp/lumavist-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no scratch folder");
    home_ = pattern;
    setenv("LUMAVIST_HOME", home_.c_str(), 1);
    folder_ = (home_ / "Camera").string();
    std::filesystem::create_directory(folder_);
    // Camera names in both cases, a few other files, and subdirectories, as a real folder has.
    for (int i = 1; i <= kPictures; ++i)
      createEmpty(folder_ + "/" + (i % 2 ? "IMG_" : "img_") + std::to_string(i) + (i % 3 ? ".JPG" : ".jpg"));
    for (int i = 0; i < 50; ++i) {
      createEmpty(folder_ + "/notes" + std::to_string(i) + ".txt");
      std::filesystem::create_directory(folder_ + "/Album " + std::to_string(i));
    }
    if (!WriteSetting(Setting::SetupCurrentDirectory, folder_)) throw std::runtime_error("no settings file");
  }
  ~PictureFolder() { std::filesystem::remove_all(home_); }
  const std::string& folder() const { return folder_; }

 private:
  static void createEmpty(const std::string& path) { const std::ofstream file(path); }
  std::filesystem::path home_;
  std::string folder_;
};

const PictureFolder& pictures() {
  static const PictureFolder instance;
  return instance;
}

void ReadFolderForTheLists(benchmark::State& state) {
  const std::string& folder = pictures().folder();
  for (auto _ : state) benchmark::DoNotOptimize(ListFolder(folder));
}

// Qt's listing of the same files, filtered by the same endings and sorted by name ignoring case.
void QtSortedListing(benchmark::State& state) {
  QStringList filters;
  for (const EntryEnding& row : kEntryEndings)
    filters << "*" + QString::fromLatin1(row.ending.data(), row.ending.size());
  const QDir folder(QString::fromStdString(pictures().folder()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(folder.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
    benchmark::DoNotOptimize(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  }
}

// The run's devices, as the program makes them; the editor plays nothing here.
ShowMedia& media() {
  static const std::unique_ptr<WavePlayer> wave = MakeWavePlayer();
  static const std::unique_ptr<MusicPlayer> music = MakeMusicPlayer();
  static const std::unique_ptr<CdDrive> cd = MakeCdDrive();
  static ShowMedia shared(*wave, *music, *cd);
  return shared;
}

void OpenTheEditorOnTheFolder(benchmark::State& state) {
  pictures();
  for (auto _ : state) {
    SIZE previewSize{0, 0};
    TLibraryDialog editor(nullptr, media(), std::nullopt, previewSize);
    benchmark::DoNotOptimize(editor.Create());
    editor.Destroy();
  }
}

void click(TLibraryDialog& editor, LibraryDialogControl control) { editor.Send(Command{control}); }

void AddAllIntoAnEmptySelection(benchmark::State& state) {
  pictures();
  SIZE previewSize{0, 0};
  TLibraryDialog editor(nullptr, media(), std::nullopt, previewSize);
  editor.Create();
  for (auto _ : state) {
    state.PauseTiming();
    click(editor, LibraryDialogControl::ClearAll);
    state.ResumeTiming();
    click(editor, LibraryDialogControl::AddAll);
  }
  editor.Destroy();
}

void AddAllOverTheSameFiles(benchmark::State& state) {
  pictures();
  SIZE previewSize{0, 0};
  TLibraryDialog editor(nullptr, media(), std::nullopt, previewSize);
  editor.Create();
  click(editor, LibraryDialogControl::AddAll);
  for (auto _ : state) click(editor, LibraryDialogControl::AddAll);
  editor.Destroy();
}

}  // namespace

BENCHMARK(ReadFolderForTheLists)->Unit(benchmark::kMillisecond);
BENCHMARK(QtSortedListing)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheEditorOnTheFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(AddAllIntoAnEmptySelection)->Unit(benchmark::kMillisecond);
BENCHMARK(AddAllOverTheSameFiles)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
