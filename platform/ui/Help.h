#pragma once

#include <cstdint>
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

// Opens the help viewer on `file` (looked up in the data directory when it is a bare name):
// HELP_INDEX at its start, HELP_CONTEXT at the topic whose anchor is the context number;
// HELP_QUIT closes the viewer. False when the file cannot be read.
bool WinHelp(TWindowsObject* window, const std::string& file, unsigned command, uint32_t data);

// The one seam: while set, WinHelp shows nothing and the recorder gets each call and gives
// the result. Empty restores the viewer.
void SetHelpRecorder(std::function<bool(const HelpCall&)> recorder);
