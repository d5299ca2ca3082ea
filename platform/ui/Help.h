#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class TWindowsObject;

constexpr unsigned HELP_CONTEXT = 0x0001;
constexpr unsigned HELP_QUIT = 0x0002;
constexpr unsigned HELP_INDEX = 0x0003;

struct HelpCall {
  std::string file;
  unsigned command = 0;
  uint32_t data = 0;
};

// Where a help file of that name is: a name with a folder as it stands; a bare name beside the
// running program (a build, and the installed screen saver), then in <program's folder>/../share/
// lumavist (an installed program), then in the system directories, then in the data directory.
// Empty when it is in none.
std::filesystem::path FindHelpFile(const std::string& name);

// Opens the help viewer, belonging to `window`'s window so that a modal dialog does not block
// its own help: HELP_INDEX at the file's contents, HELP_CONTEXT at the topic whose id is the
// context number (the contents when there is none). HELP_QUIT closes the viewer. A file that
// cannot be found or read is reported in a box, and the call gives false.
bool WinHelp(TWindowsObject* window, const std::string& file, unsigned command, uint32_t data);

// The one seam: while set, WinHelp shows nothing and the recorder gets each call and gives
// the result. Empty restores the viewer.
void SetHelpRecorder(std::function<bool(const HelpCall&)> recorder);
