/*
 * Hands the drawing commands over to the display tool, which takes the place of this process, so
 * its exit status is the one the caller sees.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Commands.h"

namespace {

constexpr const char* DisplayTool = "lumavist-picture-display";

// Replaces this process by the display tool beside it, running `command` with `arguments`;
// returns only when that cannot start.
int runDisplayTool(const char* command, const std::vector<std::string>& arguments) {
  std::error_code error;
  // The link gives the running program's own path, so the tool beside it is found whatever the
  // current directory or PATH.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string program = (self.parent_path() / DisplayTool).string();
  // execv takes pointers to non-const characters but does not write through them. The strings
  // outlive the call, and the list must end with a null pointer.
  std::vector<char*> argv{const_cast<char*>(DisplayTool), const_cast<char*>(command)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  // A successful execv does not return, so this line is reached on failure, with errno still set
  // by it.
  std::fprintf(stderr, "lumavist-picture: %s does not start: %s\n", program.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace

int RenderCommand(const std::vector<std::string>& arguments) { return runDisplayTool("render", arguments); }

int EffectCommand(const std::vector<std::string>& arguments) { return runDisplayTool("effect", arguments); }
