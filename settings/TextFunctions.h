#pragma once

#include <string>

// The dialogs' functions for typed numbers. Only the blank (code 32) counts as a space; a tab stays.

// Removes every leading and trailing blank, in place.
void trimSpaces(std::string& text);

// Trims the text in place, then tells whether it is non-empty and all decimal digits. A caller
// that writes the field after the test writes the trimmed text.
bool isNumericText(std::string& text);
