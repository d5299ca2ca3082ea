/*
 * Pins how the start arguments become one text and how that text picks saver, setup or the
 * application. One table feeds ModeOf directly, and the second test also chains CommandTail into
 * it.
 */
#include <gtest/gtest.h>

#include "app/RunMode.h"

namespace {

TEST(RunModeTest, OnlyTheFirstTwoCharactersChooseCaseSensitively) {
  const struct {
    const char* tail;
    RunMode mode;
  } cases[] = {
      {"/s", RunMode::Saver},  {"-s", RunMode::Saver},   {"/sfoo", RunMode::Saver},   {"/s /c", RunMode::Saver},
      {"/c", RunMode::Setup},  {"-c", RunMode::Setup},   {"-c:1234", RunMode::Setup}, {"/S", RunMode::Normal},
      {"/C", RunMode::Normal}, {" /s", RunMode::Normal}, {"", RunMode::Normal},       {"/", RunMode::Normal},
      {"s", RunMode::Normal},  {"/p", RunMode::Normal},
  };
  for (const auto& c : cases) EXPECT_EQ(ModeOf(c.tail), c.mode) << '"' << c.tail << '"';
}

TEST(RunModeTest, TheTailIsTheArgumentsJoinedByBlanks) {
  const char* none[] = {"lumavist"};
  // The program name at index 0 is no part of the tail, so a bare start gives an empty text.
  EXPECT_EQ(CommandTail(1, none), "");
  const char* two[] = {"lumavist", "/s", "extra"};
  EXPECT_EQ(CommandTail(3, two), "/s extra");
  // An empty first argument leaves a leading blank, which selects the application.
  const char* blank[] = {"lumavist", "", "/s"};
  EXPECT_EQ(CommandTail(3, blank), " /s");
  EXPECT_EQ(ModeOf(CommandTail(3, blank)), RunMode::Normal);
}

}  // namespace
