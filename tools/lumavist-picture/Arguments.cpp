/*
 * Parses sizes such as 640x480; text after the height, as in 640x480a, is refused.
 */
#include <cstdio>

#include "Commands.h"

bool parseSize(const std::string& text, int& width, int& height) {
  char x = 0;
  char rest = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && x == 'x' && width > 0 && height > 0;
}
