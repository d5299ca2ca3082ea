#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A program started with its own environment and silenced output; stopped (SIGTERM, then
// SIGKILL) and reaped when the object goes.
class ChildProcess {
 public:
  // `environment` entries replace or add variables; an empty value removes the variable.
  ChildProcess(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The largest resident set the process has had so far, in KiB (0 when unknown).
  long peakResidentKiB() const;
  // The processor time the process has used so far (user and system), in seconds.
  double cpuSeconds() const;
  // Waits for the process to end by itself; returns its exit status.
  int wait();

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};
