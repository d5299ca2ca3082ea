#include "platform/system/QuietStandardError.h"

// The GNU C library's standard streams are plain variables that a program may set.
QuietStandardError::QuietStandardError() : sink_(std::fopen("/dev/null", "w")), saved_(stderr) {
  if (sink_) stderr = sink_;
}

QuietStandardError::~QuietStandardError() {
  if (!sink_) return;
  stderr = saved_;
  std::fclose(sink_);
}
