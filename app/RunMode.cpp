/*
 * Joins the arguments after the program name with blanks and reads the run mode from the start of
 * the result.
 */
#include "app/RunMode.h"

std::string CommandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

RunMode ModeOf(const std::string& commandTail) {
  // This is a prefix match: "/setup" gives Saver, and an empty tail gives Normal.
  const std::string head = commandTail.substr(0, 2);
  if (head == "/c" || head == "-c") return RunMode::Setup;
  if (head == "/s" || head == "-s") return RunMode::Saver;
  return RunMode::Normal;
}
