// lumavist-picture-display: the picture tool's commands that draw through the display core,
// in a program of their own so that the tool itself, which reads pictures, starts without the
// window system's libraries. The tool runs this one for them, with the same arguments.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "decode/DecodeCeiling.h"
#include "platform/system/MessageBox.h"
#include "tools/lumavist-picture/Commands.h"

int main(int argc, char** argv) {
  // A HEIF or JPEG XL picture is decoded under the ceiling, in a run of the tool's own.
  if (const std::optional<int> served = ServeCeilingDecode(argc, argv)) return *served;
  if (argc < 2) {
    std::fprintf(stderr, "usage: lumavist-picture-display render|effect ARGUMENTS (see lumavist-picture)\n");
    return 1;
  }
  // Boxes become lines on standard error, so the tool runs unattended.
  AnswerMessageBoxesOnStandardError();
  const std::string name = argv[1];
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  if (name == "render") return RenderCommand(arguments);
  if (name == "effect") return EffectCommand(arguments);
  std::fprintf(stderr, "usage: lumavist-picture-display render|effect ARGUMENTS (see lumavist-picture)\n");
  return 1;
}
