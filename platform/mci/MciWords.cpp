/*
 * Turns a command string into words and lets the commands take the ones they know out of the
 * remaining list. Because a recognised word is removed, a list that is not empty at the end tells
 * the caller that a keyword was unknown.
 */
#include "platform/mci/MciWords.h"

#include <algorithm>
#include <cctype>

MCIERROR SplitMciWords(std::string_view command, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < command.size()) {
    while (i < command.size() && blank(command[i])) ++i;
    if (i == command.size()) break;
    std::string word;
    // Quotes may open inside a word: ab"c d"e is the one word abc de, and "" alone is an empty
    // word.
    while (i < command.size() && !blank(command[i])) {
      if (command[i] != '"') {
        word += command[i++];
        continue;
      }
      ++i;
      for (;;) {
        if (i == command.size()) return MCIERR_NO_CLOSING_QUOTE;
        if (command[i] == '"') {
          if (i + 1 < command.size() && command[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        word += command[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return 0;
}

bool SameMciWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative char values other than EOF, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string MciQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The text a"b becomes "a""b", which SplitMciWords reads back as a"b.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

bool MciArguments::TakeFlag(std::string_view flag) {
  return std::erase_if(words_, [flag](const std::string& word) { return SameMciWord(word, flag); }) > 0;
}

std::optional<std::string> MciArguments::TakeValue(std::string_view keyword) {
  const auto found =
      std::ranges::find_if(words_, [keyword](const std::string& word) { return SameMciWord(word, keyword); });
  if (found == words_.end()) return std::nullopt;
  // The keyword is removed here too, so Empty() may then be true and only MissingValue() shows the
  // error.
  if (found + 1 == words_.end()) {
    missingValue_ = true;
    words_.erase(found);
    return std::nullopt;
  }
  std::string value = *(found + 1);
  words_.erase(found, found + 2);
  return value;
}

bool MciArguments::TakePhrase(std::initializer_list<std::string_view> phrase) {
  // A longer or shorter list does not match and stays untouched.
  if (!std::ranges::equal(words_, phrase, SameMciWord)) return false;
  words_.clear();
  return true;
}
