#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"

class EarlyDecode;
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
  int leftOut = 0;  // pictures whose paths the settings could not keep (app/ShowEntries)
};

// What the show says once, in a message box before it starts, when it has left pictures out.
std::string LeftOutNotice(int leftOut);

struct CommandLineShowPlan {
  std::optional<UnstoredShow> show;
  std::string refusal;  // without a show: why, for standard error
};

// The show a reading of the arguments with paths asks for. One file given alone opens its folder
// (with -r its folders too) at that file, as picture viewers do, when the folder's listing holds
// it; a file that the listing leaves out (hidden, a sound) is shown alone. --start-at names the
// entry to begin at, as a path; a file that is none of the entries is refused.
CommandLineShowPlan PlanCommandLineShow(const ViewerArguments& read);

// How a show of pictures given on the command line starts: as the main dialog would start it,
// which shows its own defaults for keys the file lacks and writes what it shows before its Start,
// so its choices are read as it reads them; the options choose in its place.
struct CommandLineShowStart {
  bool windowed = false;
  bool automatic = false;
  unsigned intervalSeconds = 0;
  int pictures = 1;  // at a time: 1, or 0 (a collage), 4 or 9 (a grid)
};
CommandLineShowStart ReadCommandLineShowStart(const UnstoredShow& show);

// For a show that starts full screen with one picture at a time, in order: the decode of its
// first entry begun on a thread of its own for a window that covers `monitor` (units, at `scale`
// pixels each), while the window is still to be built; null for any other show or entry.
std::unique_ptr<EarlyDecode> DecodeFirstEntryEarly(const UnstoredShow& show, const RECT& monitor, double scale);
