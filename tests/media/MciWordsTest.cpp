/*
 * Checks the path of an MCI command from text to arguments. SplitMciWords cuts the text, returns 0
 * or an error code and fills the vector it is given. MciQuoted prepares a file name so that the
 * cut gives it back unchanged, and MciArguments then hands out words, each taken once, until none
 * is left.
 */
#include <gtest/gtest.h>

#include "platform/mci/MciWords.h"

namespace {

struct Split {
  const char* command;
  std::vector<std::string> words;
};

TEST(MciWords, BlanksSeparateWordsAndQuotesHoldThemTogether) {
  const Split cases[] = {
      {"play cdaudio from 05:02:10:33 to 6 notify", {"play", "cdaudio", "from", "05:02:10:33", "to", "6", "notify"}},
      {"  stop\tmidi  ", {"stop", "midi"}},
      {"open sequencer!\"/home/me/My Music/a.mid\" alias midi",
       {"open", "sequencer!/home/me/My Music/a.mid", "alias", "midi"}},
      {"open \"sequencer!/a b.mid\" alias midi", {"open", "sequencer!/a b.mid", "alias", "midi"}},
      {"open sequencer!\"say \"\"hi\"\".mid\"", {"open", "sequencer!say \"hi\".mid"}},
      {"open sequencer!\"\"", {"open", "sequencer!"}},
      {"", {}},
  };
  for (const Split& split : cases) {
    std::vector<std::string> words;
    EXPECT_EQ(SplitMciWords(split.command, words), 0u) << split.command;
    EXPECT_EQ(words, split.words) << split.command;
  }
}

TEST(MciWords, AQuoteLeftOpenIsAnError) {
  std::vector<std::string> words;
  // In the second command the doubled quote stands for one quote inside the name, so the quoted
  // part runs on to the end of the text.
  EXPECT_EQ(SplitMciWords("open sequencer!\"/a b.mid alias midi", words), MCIERR_NO_CLOSING_QUOTE);
  EXPECT_EQ(SplitMciWords("open sequencer!\"a\"\" alias midi", words), MCIERR_NO_CLOSING_QUOTE);
}

// Whatever a file name holds, quoted it comes back as one word, and the words around it stay
// the command's own.
TEST(MciWords, AQuotedNameIsOneWordWhateverItHolds) {
  // If a quote inside a name ended the quoting, the fourth name would stop at x.mid and add alias,
  // other and notify to the command.
  const std::string names[] = {
      "/music/plain.mid",
      "/my music/two  blanks\tand a tab.mid",
      "/music/\"quoted\" name.mid",
      "/music/x.mid\" alias other notify \"",
      "/music/alias midi wait notify.mid",
      "/music/bang!bang.mid",
      "\"",
      "\"\"",
      "",
  };
  for (const std::string& name : names) {
    std::vector<std::string> words;
    ASSERT_EQ(SplitMciWords("open sequencer!" + MciQuoted(name) + " alias midi", words), 0u) << name;
    EXPECT_EQ(words, (std::vector<std::string>{"open", "sequencer!" + name, "alias", "midi"})) << name;
  }
}

TEST(MciWords, ArgumentsAreTakenAsTheDeviceKnowsThem) {
  // Keywords match in any case and in any order, and Empty then shows that no word was left
  // untaken.
  MciArguments arguments({"from", "05", "TO", "6", "Notify"});
  EXPECT_TRUE(arguments.TakeFlag("notify"));
  EXPECT_EQ(arguments.TakeValue("to"), "6");
  EXPECT_EQ(arguments.TakeValue("from"), "05");
  EXPECT_TRUE(arguments.Empty());

  MciArguments status({"number", "of", "tracks"});
  // The shorter phrase is refused because tracks would be left over, and the refusal takes
  // nothing, so the full phrase still matches.
  EXPECT_FALSE(status.TakePhrase({"number", "of"}));
  EXPECT_TRUE(status.TakePhrase({"number", "of", "tracks"}));

  MciArguments dangling({"from"});
  EXPECT_EQ(dangling.TakeValue("from"), std::nullopt);
  EXPECT_TRUE(dangling.MissingValue());
}

}  // namespace
