// lumavist-picture: runs the program's picture code from the command line, for checking a
// file by hand and for scripts that test the readers from outside.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "decode/DecodeCeiling.h"
#include "platform/system/MessageBox.h"

namespace {

const CommandEntry commands[] = {
    {"decode", DecodeCommand,
     "decode FILE OUT.bmp [--palette]   read FILE with the reader its ending selects and write\n"
     "                                  the picture as a BMP file; --palette decodes as on a\n"
     "                                  256-colour screen. Exit 0: a picture came back, 1: none\n"
     "                                  (a picture past the readers' size limit is not decoded),\n"
     "                                  2: it could not be written"},
    {"render", RenderCommand,
     "render FILE OUT.bmp [WIDTHxHEIGHT]   draw FILE alone, enlarged to fit, on a true-colour area of\n"
     "                                  that size (default: its own) and write the area as a 24-bit BMP"},
    {"effect", EffectCommand,
     "effect ID FILE WIDTHxHEIGHT [--speed S] [--out FILE] [--frames DIR] [--every N]\n"
     "                                  render FILE as render does and run effect ID from it onto a\n"
     "                                  magenta window, unpaced; write the end as FILE (effect.bmp) and\n"
     "                                  every N-th step into DIR; print steps=N copies=M"},
};

int usage() {
  std::fprintf(stderr, "usage: lumavist-picture COMMAND ARGUMENTS\n");
  for (const CommandEntry& c : commands) std::fprintf(stderr, "  %s\n", c.usage);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A HEIF or JPEG XL picture is decoded under the ceiling, in a run of the tool's own.
  if (const std::optional<int> served = ServeCeilingDecode(argc, argv)) return *served;
  if (argc < 2) return usage();
  // Boxes become lines on standard error, so the tool runs unattended.
  AnswerMessageBoxesOnStandardError();
  const std::string name = argv[1];
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  for (const CommandEntry& c : commands)
    if (name == c.name) return c.run(arguments);
  return usage();
}
