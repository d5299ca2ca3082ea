#pragma once

#include <string>
#include <vector>

// One subcommand of the tool: takes the arguments after its name, gives the exit status.
using Command = int (*)(const std::vector<std::string>& arguments);

struct CommandEntry {
  const char* name;
  Command run;
  const char* usage;
};

int DecodeCommand(const std::vector<std::string>& arguments);
