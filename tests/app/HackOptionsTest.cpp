/*
 * Checks how TakeHackOptions splits a command line: it returns the window to draw in and removes
 * its own options from the vector, so that what remains can choose the run mode. The table covers
 * both spellings of the options, decimal and hexadecimal numbers, and values that name no window;
 * the second test carries the remainder through to ModeOf.
 */
#include <gtest/gtest.h>

#include "app/HackOptions.h"
#include "app/RunMode.h"

namespace {

using Kind = HackTarget::Kind;

TEST(HackOptionsTest, TheDaemonsOptionsLeaveTheRestToChooseTheMode) {
  const struct {
    std::vector<std::string> arguments;
    // Null stands for no value given. A valid number here wins over --root, as the row with
    // 0x2a00007 shows.
    const char* daemonWindow;
    Kind kind;
    uintptr_t window;
    std::vector<std::string> rest;
  } cases[] = {
      {{"lumavist.scr", "/s"}, nullptr, Kind::None, 0, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "/s", "--root"}, nullptr, Kind::Root, 0, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "-root", "/s"}, nullptr, Kind::Root, 0, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "/s", "--root"}, "0x2a00007", Kind::Window, 0x2a00007, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "--window-id", "0x400001", "/s"}, nullptr, Kind::Window, 0x400001, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "/s", "-window-id", "4194305"}, nullptr, Kind::Window, 4194305, {"lumavist.scr", "/s"}},
      // A number that is not one names no window; the option is still no part of the tail.
      {{"lumavist.scr", "/s", "--window-id", "x12"}, nullptr, Kind::None, 0, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "/s"}, "", Kind::None, 0, {"lumavist.scr", "/s"}},
      {{"lumavist.scr", "-c"}, "junk", Kind::None, 0, {"lumavist.scr", "-c"}},
      // The program's own name is never taken for an option.
      {{"--root", "/s"}, nullptr, Kind::None, 0, {"--root", "/s"}},
  };
  for (const auto& c : cases) {
    // A copy, because the call edits its argument and the table is const.
    std::vector<std::string> arguments = c.arguments;
    const HackTarget target = TakeHackOptions(arguments, c.daemonWindow);
    EXPECT_EQ(target.kind, c.kind) << c.arguments.back();
    EXPECT_EQ(target.window, c.window) << c.arguments.back();
    EXPECT_EQ(arguments, c.rest) << c.arguments.back();
  }
}

TEST(HackOptionsTest, ARootOptionBeforeTheModeDoesNotHideIt) {
  std::vector<std::string> arguments{"lumavist.scr", "--root", "/s"};
  TakeHackOptions(arguments, nullptr);
  std::vector<const char*> argv;
  // These pointers refer into the strings of arguments, which must stay unchanged until
  // CommandTail has read them.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  EXPECT_EQ(ModeOf(CommandTail(int(argv.size()), argv.data())), RunMode::Saver);
}

}  // namespace
