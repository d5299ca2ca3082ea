#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a screen-saver daemon starts the saver as one of its hacks: with the window to draw in
// in XSCREENSAVER_WINDOW, or on the command line as --window-id ID (decimal or 0x…) or --root
// (the daemon's window when XSCREENSAVER_WINDOW names one, else the screen's root window). The
// single-dash spellings count too.
struct HackTarget {
  enum class Kind { None, Window, Root };
  Kind kind = Kind::None;
  uintptr_t window = 0;
};

// Takes the hack options out of the arguments (argv[0] stays), so that the rest chooses the run
// mode as always, and gives the window they name, with XSCREENSAVER_WINDOW before them.
HackTarget TakeHackOptions(std::vector<std::string>& arguments, const char* daemonWindow);
