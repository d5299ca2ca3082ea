#pragma once

#include <string>

// The three run modes of the one executable.
enum class RunMode { Normal, Saver, Setup };

// The program's arguments joined by blanks: the command tail the run mode is read from.
std::string CommandTail(int argc, const char* const* argv);

// Only the first two characters count, case-sensitively: "/c" or "-c" the setup dialog,
// "/s" or "-s" the screen saver, anything else (also "/S" or a leading blank) the application.
RunMode ModeOf(const std::string& commandTail);
