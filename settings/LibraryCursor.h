#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The screen saver's persistent next-file cursor over its current library (Setup CurrentLibrary):
// Setup NextFile is the 1-based position of the entry shown next. One call takes that entry
// (out of range: above the count wraps to the first, below 1 goes to the last), moves the
// cursor on, wrapping after the last, and returns the entry's path. Sound entries use up a step
// like pictures. An empty or missing library gives nothing and writes nothing. Reading and
// advancing are one step of the settings file, so two savers never show the same entry twice.
struct LibraryStep {
  std::string path;
  std::size_t libraryEntries;  // how many entries the library holds now
};
std::optional<LibraryStep> StepLibraryCursor();
