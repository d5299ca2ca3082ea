/*
 * Forks and execs a program, then follows it by process id through waitpid and /proc. The argument
 * and environment arrays are built before the fork, so the child only redirects its output and
 * execs. running() and wait() set reaped_ once waitpid has collected the process; after that the
 * destructor sends no signal, since the system may give the id to another process.
 */
#include "bench/startup/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // An inherited variable named in `changes` is dropped here and comes back below only with a
    // non-empty value, so {"QT_QPA_PLATFORM", ""} removes it.
    if (!changes.contains(text.substr(0, text.find('=')))) result.push_back(text);
  }
  for (const auto& [name, value] : changes)
    if (!value.empty()) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::map<std::string, std::string>& environment) {
  std::vector<std::string> arguments = command;
  std::vector<std::string> variables = mergedEnvironment(environment);
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(variables);
  pid_ = fork();
  if (pid_ == 0) {
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when the exec failed; _exit skips the exit handlers and stdio buffers copied
    // from the parent.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || reaped_) return;
  kill(pid_, SIGTERM);
  // 50 pauses of 10 ms give the program about half a second to end on SIGTERM; running() also
  // reaps it.
  for (int i = 0; i < 50 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ChildProcess::running() {
  if (pid_ <= 0 || reaped_) return false;
  reaped_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
  return !reaped_;
}

long ChildProcess::peakResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string word;
  while (status >> word)
    if (word == "VmHWM:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  return 0;
}

double ChildProcess::cpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name may hold blanks; the fields after it are plain numbers.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  // The text now starts at field 3; fields 14 and 15 are user and system time in clock ticks, so
  // 150 ticks at 100 per second make 1.5 s.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

int ChildProcess::wait() {
  int status = 0;
  if (pid_ > 0 && !reaped_ && waitpid(pid_, &status, 0) == pid_) reaped_ = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
