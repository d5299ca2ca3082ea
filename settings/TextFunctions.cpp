/*
 * Trims typed text in place and tests it for digits.
 */
#include "settings/TextFunctions.h"

#include <algorithm>

void trimSpaces(std::string& text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  // Without a non-blank, npos + 1 wraps to 0.
  text.erase(text.find_last_not_of(' ') + 1);
}

bool isNumericText(std::string& text) {
  trimSpaces(text);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
