#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program's own arguments ask for in the application's mode (the tail chose neither
// the screen saver nor its setup): the main dialog, or a show of the pictures of the paths
// given, or the help or version text, or a refusal of an argument that is neither an option
// nor an existing file or folder, or of an option's value.
struct ViewerArguments {
  enum class Action { MainDialog, Show, Help, Version, Refuse };
  Action action = Action::MainDialog;
  std::vector<std::string> paths;  // Show: files and folders, in the order given
  bool recursive = false;          // Show: folders' folders too
  // What the options choose for this show in place of the main dialog's settings; nothing is
  // stored. Unset: the dialog's choice.
  std::optional<bool> fullScreen;           // -F true, -W false
  std::optional<unsigned> intervalSeconds;  // -D, rounded to whole seconds
  bool manual = false;                      // -m
  bool randomize = false;                   // -z
  std::optional<std::string> startAt;       // --start-at, as given
  std::string refusal;                      // Refuse: what is wrong, for standard error
};

// The longest display interval: the settings keep it in 16 bits.
inline constexpr unsigned kLongestIntervalSeconds = 65535;

// Reads the arguments behind the program's name. No arguments, a first argument that is
// empty or begins with a blank, and a Windows-style switch ("/" and at most one character
// that is not a path, such as "/S" or "/p") start the main dialog, as the tail has always
// chosen. Options, short ones also bundled (-rF) and with their value attached (-D5), long ones
// also as --name=value: -r/--recursive, -F/--fullscreen, -W/--window, -D/--slideshow-delay
// SECONDS, -m/--manual, -z/--randomize, --start-at FILE, -h/--help, --version, and "--" after
// which every argument is a path. Of -F and -W, and of a repeated value, the last counts.
// Options without a path start the main dialog, once they have been read without fault.
ViewerArguments ReadViewerArguments(const std::vector<std::string>& arguments);

// A number of seconds as -D takes it: decimal digits with an optional fraction ("1.5", ".5"),
// rounded to the nearest whole second, a half up; none when the text is no such number or it
// rounds past kLongestIntervalSeconds.
std::optional<unsigned> ReadIntervalSeconds(const std::string& text);

// The text of --help and of --version.
std::string ViewerUsage();
std::string ViewerVersion();
