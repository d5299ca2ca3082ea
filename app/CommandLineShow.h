#pragma once

#include <optional>
#include <string>
#include <vector>

struct ViewerArguments;

// A show of pictures given on the command line: one slide window on them, a library that is not
// stored, with the main dialog's settings except where the options chose otherwise.
struct UnstoredShow {
  std::string caption;
  std::vector<std::string> entries;
  int firstEntry = 0;  // 1-based; 0: none asked for
  std::optional<bool> fullScreen = std::nullopt;
  std::optional<unsigned> intervalSeconds = std::nullopt;
  bool manual = false;
  bool randomize = false;
};

struct CommandLineShowPlan {
  std::optional<UnstoredShow> show;
  std::string refusal;  // without a show: why, for standard error
};

// The show a reading of the arguments with paths asks for. One file given alone opens its folder
// (with -r its folders too) at that file, as picture viewers do, when the folder's listing holds
// it; a file that the listing leaves out (hidden, a sound) is shown alone. --start-at names the
// entry to begin at, as a path; a file that is none of the entries is refused.
CommandLineShowPlan PlanCommandLineShow(const ViewerArguments& read);
