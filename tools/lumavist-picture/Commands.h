#pragma once

#include <string>
#include <vector>

#include "decode/PackedDib.h"
#include "decode/ScreenColours.h"

// One subcommand of the tool: takes the arguments after its name, gives the exit status.
using Command = int (*)(const std::vector<std::string>& arguments);

struct CommandEntry {
  const char* name;
  Command run;
  const char* usage;
};

int DecodeCommand(const std::vector<std::string>& arguments);
// Drawing through the display core: in lumavist-picture-display, which lumavist-picture runs for them.
int RenderCommand(const std::vector<std::string>& arguments);
int EffectCommand(const std::vector<std::string>& arguments);

// "WIDTHxHEIGHT" with both positive.
bool parseSize(const std::string& text, int& width, int& height);

// Reads FILE with the reader its ending selects, for a screen that shows `screen`; says so on
// standard error when it is no picture, and what a reader's error shows (its box) goes there too.
PackedDib loadPicture(const std::string& name, ScreenColours screen = ScreenColours::TrueColour);
