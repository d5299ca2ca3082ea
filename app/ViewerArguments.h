#pragma once

#include <string>
#include <vector>

// What the program's own arguments ask for in the application's mode (the tail chose neither
// the screen saver nor its setup): the main dialog, or a show of the pictures of the paths
// given, or the help or version text, or a refusal of an argument that is neither an option
// nor an existing file or folder.
struct ViewerArguments {
  enum class Action { MainDialog, Show, Help, Version, Refuse };
  Action action = Action::MainDialog;
  std::vector<std::string> paths;  // Show: files and folders, in the order given
  bool recursive = false;          // Show: folders' folders too
  std::string refusal;             // Refuse: what is wrong, for standard error
};

// Reads the arguments behind the program's name. No arguments, a first argument that is
// empty or begins with a blank, and a Windows-style switch ("/" and at most one character
// that is not a path, such as "/S" or "/p") start the main dialog, as the tail has always
// chosen. Options: -r or --recursive, -h or --help, --version, and "--" after which every
// argument is a path.
ViewerArguments ReadViewerArguments(const std::vector<std::string>& arguments);

// The text of --help and of --version.
std::string ViewerUsage();
std::string ViewerVersion();
