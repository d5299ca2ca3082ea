// Reading a large picture library from lumavist.ini: 5000 entries of 1000-character paths
// (about 5 MB). The slide window reads one entry per picture, the library editor reads them
// all at once, the screen saver steps its cursor (a read and a write) per picture. A dialog's save
// of ten keys is one edit of that file; ten separate writes are its peer.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/LibraryCursor.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "settings/SettingsSave.h"

namespace {

constexpr int kEntries = 5000;

class LargeLibrary {
 public:
  // The scratch folder and LUMAVIST_HOME must be in place before the first settings call, so that
  // the library goes into the scratch folder's file. A failure throws, since without the library
  // there is nothing to measure.
  LargeLibrary() {
    char pattern[] = "/tmp/lumavist-bench-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern must be a writable array.
    if (!mkdtemp(pattern)) throw std::runtime_error("no scratch folder");
    directory_ = pattern;
    setenv("LUMAVIST_HOME", directory_.c_str(), 1);
    std::vector<std::string> paths;
    // Each path is 1 + 994 + 1 + 5 = 1001 characters: counting from 10000 to 14999 keeps the
    // number at five digits.
    for (int i = 0; i < kEntries; ++i) paths.push_back("/" + std::string(994, 'd') + "/" + std::to_string(10000 + i));
    key_ = CreateLibrary("Large", paths);
    if (key_.empty() || !WriteSetting(Setting::SetupCurrentLibrary, key_))
      throw std::runtime_error("the library was not written");
  }
  ~LargeLibrary() { std::filesystem::remove_all(directory_); }
  const std::string& key() const { return key_; }

 private:
  std::filesystem::path directory_;
  std::string key_;
};

// Built at the first call and shared by the benchmarks, which call it before their timed loops so
// that building it is not measured. What one benchmark writes stays in the file for the next.
const LargeLibrary& library() {
  static const LargeLibrary instance;
  return instance;
}

void ReadAllEntries(benchmark::State& state) {
  const std::string& key = library().key();
  for (auto _ : state) benchmark::DoNotOptimize(ReadLibraryEntries(key));
}

void ReadKeyList(benchmark::State& state) {
  const std::string& key = library().key();
  for (auto _ : state) benchmark::DoNotOptimize(ReadLibraryKeys(key));
}

void ReadOneEntry(benchmark::State& state) {
  const std::string& key = library().key();
  // The last entry: numbering starts at File0, so 5000 entries end at File4999.
  for (auto _ : state) benchmark::DoNotOptimize(ReadLibraryEntry(key, "File4999"));
}

void StepSaverCursor(benchmark::State& state) {
  // Called only to have the library written before timing starts; the cursor step takes no key.
  library();
  for (auto _ : state) benchmark::DoNotOptimize(StepLibraryCursor());
}

void WriteWholeLibrary(benchmark::State& state) {
  std::vector<std::string> paths;
  // Same count and path length as the first library, with another letter, so the file keeps its
  // size for the benchmarks that follow.
  for (int i = 0; i < kEntries; ++i) paths.push_back("/" + std::string(994, 'w') + "/" + std::to_string(10000 + i));
  const std::string& key = library().key();
  for (auto _ : state)
    if (!ReplaceLibrary(key, "Large", paths)) {
      state.SkipWithError("the library was not written");
      return;
    }
}

constexpr Setting kDialogKeys[] = {
    Setting::MainSetupDisplayInterval, Setting::MainSetupAutoSize,         Setting::MainSetupPictures,
    Setting::MainSetupSoundEnabled,    Setting::MainSetupDisplayFileNames, Setting::MainSetupDisplayMode,
    Setting::MainSetupUpdateMode,      Setting::MainSetupCurrentLibrary,   Setting::MainSetupNextFile,
    Setting::MainSetupPalette,
};

void SaveTenKeysAsOneEdit(benchmark::State& state) {
  library();
  for (auto _ : state) {
    // Each iteration starts a new save: the ten values are set first, then one Commit() writes
    // them. The peer below writes the same keys and value, so the two differ in how the writes are
    // grouped.
    SettingsSave save;
    for (Setting key : kDialogKeys) save.Set(key, 1);
    if (!save.Commit()) {
      state.SkipWithError("the settings were not written");
      return;
    }
  }
}

void SaveTenKeysOneWriteEach(benchmark::State& state) {
  library();
  for (auto _ : state)
    for (Setting key : kDialogKeys)
      if (!WriteSetting(key, 1u)) {
        state.SkipWithError("the settings were not written");
        return;
      }
}

}  // namespace

BENCHMARK(ReadAllEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadKeyList)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOneEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(StepSaverCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteWholeLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveTenKeysAsOneEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveTenKeysOneWriteEach)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
