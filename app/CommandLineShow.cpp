/*
 * Turns the arguments that name pictures into a show ready to start. PlanCommandLineShow gathers
 * entries and options into an UnstoredShow, or gives a refusal instead. ReadCommandLineShowStart
 * lays that show's options over the stored settings, and DecodeFirstEntryEarly uses both to decide
 * whether the first picture can be decoded ahead of its window. The entry to begin at travels as a
 * 1-based position, so that 0 can mean none.
 */
#include "app/CommandLineShow.h"

#include <algorithm>
#include <filesystem>

#include "app/ShowEntries.h"
#include "app/ViewerArguments.h"
#include "decode/EarlyDecode.h"
#include "display/DisplayWindow.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

// The entry `path` names, 1-based, or 0. Entries are absolute and normal, as it is made here.
int entryNamed(const std::vector<std::string>& entries, const std::string& path) {
  std::error_code error;
  const std::string wanted = fs::absolute(path, error).lexically_normal().string();
  const auto found = std::find(entries.begin(), entries.end(), wanted);
  return found == entries.end() ? 0 : int(found - entries.begin()) + 1;
}

}  // namespace

CommandLineShowPlan PlanCommandLineShow(const ViewerArguments& read) {
  UnstoredShow show;
  show.caption = ShowCaption(read.paths);
  ShowEntries collected = CollectShowEntries(read.paths, read.recursive);
  std::error_code error;
  if (read.paths.size() == 1 && fs::is_regular_file(read.paths.front(), error)) {
    const std::string folder = fs::absolute(read.paths.front(), error).lexically_normal().parent_path().string();
    ShowEntries inFolder = CollectShowEntries({folder}, read.recursive);
    // Position 0 counts as false here, so the collection made from the file alone keeps its
    // caption and its count of left-out pictures.
    if (const int at = entryNamed(inFolder.paths, read.paths.front())) {
      show.caption = ShowCaption({folder});
      collected = std::move(inFolder);
      show.firstEntry = at;
    }
  }
  show.entries = std::move(collected.paths);
  show.leftOut = collected.leftOut;
  if (read.startAt) {
    // This replaces a position found through the folder. The search runs over the entries finally
    // chosen, so when one file opened its folder, any other entry of that folder can be named too.
    show.firstEntry = entryNamed(show.entries, *read.startAt);
    if (show.firstEntry == 0)
      return {std::nullopt, "option --start-at: '" + *read.startAt + "' is none of the pictures to show"};
  }
  show.fullScreen = read.fullScreen;
  show.intervalSeconds = read.intervalSeconds;
  show.manual = read.manual;
  show.randomize = read.randomize;
  return {std::move(show), {}};
}

CommandLineShowStart ReadCommandLineShowStart(const UnstoredShow& show) {
  using enum SettingReader;
  // Only 0, 4 and 9 pass through; a stored 7 would start the show with one picture at a time.
  const auto pictures = ReadSettingNumber({Setting::MainSetupPictures, MainDialog});
  return {
      .windowed = show.fullScreen ? !*show.fullScreen : ReadSettingFlag({Setting::MainSetupDisplayMode, MainDialog}),
      .automatic = !show.manual && ReadSettingFlag({Setting::MainSetupUpdateMode, MainDialog}),
      .intervalSeconds = show.intervalSeconds ? *show.intervalSeconds
                                              : ReadSettingNumber({Setting::MainSetupDisplayInterval, MainDialog}),
      .pictures = pictures == 0 || pictures == 4 || pictures == 9 ? int(pictures) : 1,
  };
}

std::unique_ptr<EarlyDecode> DecodeFirstEntryEarly(const UnstoredShow& show, const RECT& monitor, double scale) {
  // An empty list has to be turned away before the indexing below, which falls back to element 0.
  if (show.entries.empty() || show.randomize || monitor.empty()) return nullptr;
  const CommandLineShowStart start = ReadCommandLineShowStart(show);
  if (start.windowed || start.pictures != 1) return nullptr;
  const int count = int(show.entries.size());
  // With 5 entries, position 3 reads index 2, while 0 or 6 reads index 0.
  const std::string& first =
      show.entries[std::size_t(show.firstEntry >= 1 && show.firstEntry <= count ? show.firstEntry - 1 : 0)];
  // The slide window reads its fit setting so.
  const bool autoSize = ReadSettingFlag({Setting::MainSetupAutoSize, SettingReader::SlideWindow});
  return TDisplayWindow::DecodeEarly(first, start.pictures, autoSize, monitor.width(), monitor.height(), scale);
}

std::string LeftOutNotice(int leftOut) {
  if (leftOut == 1) return "1 picture was left out of the show because its name has a line break in it.";
  return std::to_string(leftOut) + " pictures were left out of the show because their names have line breaks in them.";
}
