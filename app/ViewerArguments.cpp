/*
 * Reads the command line of the picture viewer into a ViewerArguments. ReadViewerArguments walks
 * the arguments once, looks up each option in kOptions by its long or short spelling, and passes
 * it to take, which stores its effect or returns a finished result that ends the reading. Paths
 * are checked and collected along the way, and the action becomes Show only at the end, if there
 * are any. ReadIntervalSeconds parses the delay separately, and ViewerUsage and ViewerVersion
 * supply the texts.
 */
#include "app/ViewerArguments.h"

#include <filesystem>
#include <string_view>

namespace {

enum class Option { Recursive, FullScreen, Window, Delay, Manual, Randomize, StartAt, Help, Version };

struct OptionSpelling {
  char shortName;  // 0: long only
  std::string_view longName;
  Option option;
  std::string_view valueName;  // what the option takes; empty: a flag
};

// Both lookups and the handling of values in take work from this table. A new Option needs a row
// here, a case in take's switch and a line in ViewerUsage, whose text is written out by hand.
constexpr OptionSpelling kOptions[] = {
    {'r', "recursive", Option::Recursive, ""},  {'F', "fullscreen", Option::FullScreen, ""},
    {'W', "window", Option::Window, ""},        {'D', "slideshow-delay", Option::Delay, "a number of seconds"},
    {'m', "manual", Option::Manual, ""},        {'z', "randomize", Option::Randomize, ""},
    {0, "start-at", Option::StartAt, "a file"}, {'h', "help", Option::Help, ""},
    {0, "version", Option::Version, ""},
};

const OptionSpelling* spelledShort(char name) {
  // The test for 0 keeps rows that have only a long name from answering to a NUL character.
  for (const OptionSpelling& spelling : kOptions)
    if (spelling.shortName != 0 && spelling.shortName == name) return &spelling;
  return nullptr;
}

const OptionSpelling* spelledLong(std::string_view name) {
  for (const OptionSpelling& spelling : kOptions)
    if (spelling.longName == name) return &spelling;
  return nullptr;
}

// A slash with at most one character after it, such as "/x", is taken for a mode switch unless a
// file of that name exists. "/" itself exists, so it is read as a folder to show.
bool startsTheMainDialog(const std::string& first) {
  if (first.empty() || first.front() == ' ') return true;
  std::error_code error;
  return first.front() == '/' && first.size() <= 2 && !std::filesystem::exists(first, error);
}

// Starts from a fresh reading, so options and paths gathered earlier do not travel with a refusal,
// help or version.
ViewerArguments only(ViewerArguments::Action action, std::string refusal = {}) {
  ViewerArguments read;
  read.action = action;
  read.refusal = std::move(refusal);
  return read;
}

// Takes one option, as `named` on the command line, into `read`, with its value: `attached` (after
// "=" or the option's letter) or else the next argument, whatever it looks like. A refusal, or the
// action the option asks for at once (help, version), ends the reading.
std::optional<ViewerArguments> take(const OptionSpelling& spelling, const std::string& named,
                                    const std::optional<std::string>& attached,
                                    const std::vector<std::string>& arguments, std::size_t& at, ViewerArguments& read) {
  using enum ViewerArguments::Action;
  std::string value;
  // For a flag, any attached text is refused, even an empty one: "--recursive=" fails just as
  // "--recursive=yes" does.
  if (spelling.valueName.empty()) {
    if (attached) return only(Refuse, "option " + named + " takes no value");
  } else if (attached) {
    value = *attached;
  } else if (at + 1 < arguments.size()) {
    // Raising `at` moves the caller's loop past the value. In "-D -5" the "-5" is taken as the
    // value, not as an option, and is then refused as a number.
    value = arguments[++at];
  } else {
    return only(Refuse, "option " + named + " needs " + std::string(spelling.valueName));
  }
  // A repeated option overwrites the earlier one. -F and -W write the same field, so the last of
  // them decides; with neither, it stays empty and the stored display mode applies.
  switch (spelling.option) {
    case Option::Recursive: read.recursive = true; break;
    case Option::FullScreen: read.fullScreen = true; break;
    case Option::Window: read.fullScreen = false; break;
    case Option::Manual: read.manual = true; break;
    case Option::Randomize: read.randomize = true; break;
    case Option::StartAt: read.startAt = value; break;
    case Option::Delay:
      read.intervalSeconds = ReadIntervalSeconds(value);
      if (!read.intervalSeconds)
        return only(Refuse, "option " + named + ": '" + value + "' is not a number of seconds from 0 to " +
                                std::to_string(kLongestIntervalSeconds));
      break;
    case Option::Help: return only(Help);
    case Option::Version: return only(Version);
  }
  return std::nullopt;
}

}  // namespace

ViewerArguments ReadViewerArguments(const std::vector<std::string>& arguments) {
  using enum ViewerArguments::Action;
  ViewerArguments read;
  // The untouched default reading is what stands for the main dialog.
  if (arguments.empty() || startsTheMainDialog(arguments.front())) return read;
  bool optionsEnded = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    // A lone "-" is too short to be an option and is looked up as a path.
    if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
      std::error_code error;
      // Checking at once makes the order matter: a missing file before --help is refused, while
      // --help before it prints the help.
      if (!std::filesystem::exists(argument, error)) return only(Refuse, argument + ": no such file or folder");
      read.paths.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      // Without "=", `equals` is npos and substr takes the whole argument. For "--start-at=a=b"
      // the first "=" splits, so the value is "a=b".
      const std::string named = argument.substr(0, equals);
      const OptionSpelling* spelling = spelledLong(std::string_view(named).substr(2));
      if (!spelling) return only(Refuse, "unknown option " + named);
      const std::optional<std::string> attached =
          equals == std::string::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
      if (std::optional<ViewerArguments> ends = take(*spelling, named, attached, arguments, at, read)) return *ends;
    } else {
      // Letters together: flags, and one option that takes a value, last, with the rest of the
      // argument as its value when there is any.
      for (std::size_t letter = 1; letter < argument.size(); ++letter) {
        const std::string named = std::string("-") + argument[letter];
        const OptionSpelling* spelling = spelledShort(argument[letter]);
        if (!spelling) return only(Refuse, "unknown option " + named);
        std::optional<std::string> attached;
        if (!spelling->valueName.empty() && letter + 1 < argument.size()) attached = argument.substr(letter + 1);
        if (std::optional<ViewerArguments> ends = take(*spelling, named, attached, arguments, at, read)) return *ends;
        // The value has used up the rest of the argument; reading on would take the 5 of "-D5" for
        // an option.
        if (!spelling->valueName.empty()) break;
      }
    }
  }
  // Options without a path leave the action at its default.
  if (!read.paths.empty()) read.action = Show;
  return read;
}

// Accepts only digits with at most one point, so signs, blanks and exponents are refused. "2.5"
// gives 3, "2.49" gives 2, ".5" gives 1 and "7." gives 7, while "." and "1.2.3" give nothing.
std::optional<unsigned> ReadIntervalSeconds(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = std::string_view(text).substr(0, point);
  const std::string_view fraction =
      point == std::string::npos ? std::string_view() : std::string_view(text).substr(point + 1);
  auto allDigits = [](std::string_view digits) {
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  unsigned seconds = 0;
  for (const char digit : whole) {
    seconds = seconds * 10 + unsigned(digit - '0');
    // Testing after each digit refuses a long run of digits as soon as it passes the limit, before
    // it is multiplied further.
    if (seconds > kLongestIntervalSeconds) return std::nullopt;
  }
  // The first digit of the fraction is enough to round by halves, since anything starting with 4
  // or less is below 0.5.
  if (!fraction.empty() && fraction.front() >= '5') ++seconds;
  // Rounding up can step over the limit, so the limit followed by ".5" is refused here.
  if (seconds > kLongestIntervalSeconds) return std::nullopt;
  return seconds;
}

std::string ViewerUsage() {
  return "usage: lumavist                          the main dialog\n"
         "       lumavist [OPTION]... [--] PATH... show these pictures and folders of pictures\n"
         "       lumavist /s | -s                  the screen saver\n"
         "       lumavist /c | -c                  the screen saver's setup\n"
         "\n"
         "  -F, --fullscreen             show over the whole screen\n"
         "  -W, --window                 show in a window\n"
         "  -D, --slideshow-delay SECONDS\n"
         "                               the time each picture stays, in whole seconds\n"
         "                               (a fraction is rounded, 0.5 up); 0 for none\n"
         "  -m, --manual                 start with the advance by hand (>>, <<)\n"
         "  -z, --randomize              a random order, each picture once in every round\n"
         "  --start-at FILE              begin at this picture of those given\n"
         "  -r, --recursive              take the pictures of folders inside the folders too\n"
         "  --                           every argument after it is a path\n"
         "  -h, --help                   print this text\n"
         "  --version                    print the version\n"
         "\n"
         "Without these options the show is as the main dialog last set it; they are not\n"
         "stored. Folders are read in natural name order (IMG_2 before IMG_10). One file\n"
         "alone opens its folder at that file. The first two characters of the arguments\n"
         "choose the mode, so put -- before a path that begins with /s, /c, -s or -c.\n"
         "On Wayland the screen saver cannot draw in a daemon's window or on the root window.\n"
         "See lumavist(1).\n";
}

std::string ViewerVersion() { return std::string("lumavist ") + LUMAVIST_VERSION + "\n"; }
