#pragma once

#include <cstdio>

// Points the C library's standard error stream at /dev/null while it lives, for a library that
// prints its own lines there and offers no way to take them. Only the stream changes, not
// descriptor 2: what writes to the descriptor itself (the sanitizers' reports) still shows.
// The program's own code runs on one thread, so none of its lines are lost meanwhile.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  std::FILE* sink_;
  std::FILE* saved_;
};
