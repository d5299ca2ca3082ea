#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mci/Mci.h"

// Splits a command string into its words: blanks separate them, a stretch in double quotes
// belongs to its word blanks and all (the quotes go), and inside it two double quotes stand for
// one. MCIERR_NO_CLOSING_QUOTE when a quote is left open.
MCIERROR SplitMciWords(std::string_view command, std::vector<std::string>& words);

// Keywords, device names and aliases compare without regard to case.
bool SameMciWord(std::string_view a, std::string_view b);

// The words of a command after its verb and device, taken off as the device recognises them;
// what is left at the end is a keyword the command does not know.
class MciArguments {
 public:
  explicit MciArguments(std::vector<std::string> words) : words_(std::move(words)) {}

  // Takes every occurrence of a one-word flag ("wait", "notify"); whether there was one.
  bool TakeFlag(std::string_view flag);
  // Takes `keyword` and the word after it ("from 05:02:10:33", "alias midi").
  std::optional<std::string> TakeValue(std::string_view keyword);
  // Takes the remaining words when they are exactly this phrase ("number of tracks").
  bool TakePhrase(std::initializer_list<std::string_view> phrase);
  bool Empty() const { return words_.empty(); }
  // A keyword without the value it needs is MCIERR_MISSING_PARAMETER.
  bool MissingValue() const { return missingValue_; }

 private:
  std::vector<std::string> words_;
  bool missingValue_ = false;
};
