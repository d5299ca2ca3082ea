#include "app/ViewerArguments.h"

#include <filesystem>

namespace {

bool startsTheMainDialog(const std::string& first) {
  if (first.empty() || first.front() == ' ') return true;
  std::error_code error;
  return first.front() == '/' && first.size() <= 2 && !std::filesystem::exists(first, error);
}

ViewerArguments only(ViewerArguments::Action action, std::string refusal = {}) {
  ViewerArguments read;
  read.action = action;
  read.refusal = std::move(refusal);
  return read;
}

}  // namespace

ViewerArguments ReadViewerArguments(const std::vector<std::string>& arguments) {
  ViewerArguments read;
  if (arguments.empty() || startsTheMainDialog(arguments.front())) return read;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      if (argument == "--")
        optionsEnded = true;
      else if (argument == "-r" || argument == "--recursive")
        read.recursive = true;
      else if (argument == "-h" || argument == "--help")
        return only(ViewerArguments::Action::Help);
      else if (argument == "--version")
        return only(ViewerArguments::Action::Version);
      else
        return only(ViewerArguments::Action::Refuse, "unknown option " + argument);
      continue;
    }
    std::error_code error;
    if (!std::filesystem::exists(argument, error))
      return only(ViewerArguments::Action::Refuse, argument + ": no such file or folder");
    read.paths.push_back(argument);
  }
  if (!read.paths.empty()) read.action = ViewerArguments::Action::Show;
  return read;
}

std::string ViewerUsage() {
  return "usage: lumavist                      the main dialog\n"
         "       lumavist [-r] [--] PATH...    show these pictures and folders of pictures\n"
         "       lumavist /s | -s              the screen saver\n"
         "       lumavist /c | -c              the screen saver's setup\n"
         "\n"
         "  -r, --recursive   take the pictures of folders inside the folders too\n"
         "  --                every argument after it is a path\n"
         "  -h, --help        print this text\n"
         "  --version         print the version\n"
         "\n"
         "Folders are read in natural name order (IMG_2 before IMG_10). The first two\n"
         "characters of the arguments choose the mode, so put -- before a path that\n"
         "begins with /s, /c, -s or -c. See lumavist(1).\n";
}

std::string ViewerVersion() { return std::string("lumavist ") + LUMAVIST_VERSION + "\n"; }
