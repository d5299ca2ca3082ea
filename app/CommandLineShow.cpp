#include "app/CommandLineShow.h"

#include <algorithm>
#include <filesystem>

#include "app/ShowEntries.h"
#include "app/ViewerArguments.h"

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
  show.entries = CollectShowEntries(read.paths, read.recursive);
  std::error_code error;
  if (read.paths.size() == 1 && fs::is_regular_file(read.paths.front(), error)) {
    const std::string folder = fs::absolute(read.paths.front(), error).lexically_normal().parent_path().string();
    std::vector<std::string> inFolder = CollectShowEntries({folder}, read.recursive);
    if (const int at = entryNamed(inFolder, read.paths.front())) {
      show.caption = ShowCaption({folder});
      show.entries = std::move(inFolder);
      show.firstEntry = at;
    }
  }
  if (read.startAt) {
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
