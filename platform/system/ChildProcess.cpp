/*
 * Starts further runs of this executable and supplies the shared memory, message sockets and
 * process limits to use with them. Start places the passed descriptors from 3 upwards in the
 * child; the ChildProcess then owns the pid until wait reaps it, or the destructor kills and reaps
 * it. A message counts as sent or received only when its size matches exactly.
 */
#include "platform/system/ChildProcess.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;  // NOLINT(readability-redundant-declaration): unistd.h declares it only with _GNU_SOURCE

FileDescriptor CreateSharedMemory(const char* name) { return FileDescriptor(::memfd_create(name, MFD_CLOEXEC)); }

// Uses the memory up: the file keeps its length, but each copied block is punched out, and a
// punched block reads as zeros. When a mapping fails midway, `out` holds just the blocks before
// it.
bool TakeSharedMemory(const FileDescriptor& memory, uint8_t* out, std::size_t size) {
  struct stat facts {};
  // Touching a mapping beyond the end of the file would raise SIGBUS, so the length is checked
  // first.
  if (::fstat(memory.get(), &facts) != 0 || std::size_t(facts.st_size) < size) return false;
  // mmap needs page-aligned offsets, which multiples of 16 MiB are. A size of 40 MiB goes as 16,
  // 16 and 8.
  constexpr std::size_t Block = std::size_t{16} << 20;
  for (std::size_t offset = 0; offset < size; offset += Block) {
    const std::size_t length = std::min(Block, size - offset);
    void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, memory.get(), off_t(offset));
    if (mapped == MAP_FAILED) return false;
    std::memcpy(out + offset, mapped, length);
    ::munmap(mapped, length);
    ::fallocate(memory.get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(offset), off_t(length));
  }
  return true;
}

std::optional<std::pair<FileDescriptor, FileDescriptor>> CreateMessagePair() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
  return std::pair{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

bool SendMessage(const FileDescriptor& end, std::span<const uint8_t> message) {
  for (;;) {
    // MSG_NOSIGNAL turns a vanished reader into an error return; otherwise SIGPIPE would end the
    // process by default.
    const ssize_t sent = ::send(end.get(), message.data(), message.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    return sent == ssize_t(message.size());
  }
}

bool ReceiveMessage(const FileDescriptor& end, std::span<uint8_t> message) {
  for (;;) {
    // With MSG_TRUNC the result is the message's real length: 12 bytes sent to an 8-byte buffer
    // give 12 and are refused, not accepted cut short.
    const ssize_t received = ::recv(end.get(), message.data(), message.size(), MSG_TRUNC);
    if (received < 0 && errno == EINTR) continue;
    return received == ssize_t(message.size());
  }
}

bool WaitForMessage(const FileDescriptor& end, int milliseconds) {
  pollfd waiting{end.get(), POLLIN, 0};
  // 0 means the time ran out and -1 an error, which includes an interrupting signal; both give
  // false.
  return ::poll(&waiting, 1, milliseconds) > 0;
}

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments,
                                                std::span<const int> passed) {
  // With two descriptors passed, the targets are 3 and 4 and this is 5. Sources end up at 5 or
  // above, so no dup2 overwrites one still to be copied.
  const int firstFree = 3 + int(passed.size());
  // A descriptor already among the numbers given would be overwritten before it is passed on.
  std::vector<FileDescriptor> moved;
  std::vector<int> sources;
  for (const int fd : passed) {
    if (fd < firstFree) {
      moved.emplace_back(::fcntl(fd, F_DUPFD_CLOEXEC, firstFree));
      if (!moved.back()) return std::nullopt;
      sources.push_back(moved.back().get());
    } else {
      sources.push_back(fd);
    }
  }
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  // The copy made by dup2 lacks close-on-exec, so it survives into the new program.
  for (std::size_t i = 0; i < sources.size(); ++i) ::posix_spawn_file_actions_adddup2(&actions, sources[i], 3 + int(i));
  ::posix_spawn_file_actions_addclosefrom_np(&actions, firstFree);

  std::string self = "lumavist";
  std::vector<char*> argv{self.data()};
  std::vector<std::string> copies = arguments;
  // argv points into these strings, so they must stay in place until posix_spawn returns.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return std::nullopt;
  return ChildProcess(pid);
}

ChildProcess::~ChildProcess() {
  if (pid_ < 0) return;
  kill();
  wait();
}

void ChildProcess::kill() {
  // The test is essential: a pid of -1 would send the signal to every process this one may signal.
  if (pid_ >= 0) ::kill(pid_, SIGKILL);
}

bool ChildProcess::wait() {
  if (pid_ < 0) return false;
  int status = 0;
  pid_t ended = -1;
  do ended = ::waitpid(pid_, &status, 0);
  while (ended < 0 && errno == EINTR);
  // The system may reuse the number once the child is reaped, so it is forgotten, and a later kill
  // or wait does nothing.
  pid_ = -1;
  return ended >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LimitAddressSpace(int64_t bytes) {
  const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
  // The hard limit drops too, so an unprivileged process cannot raise it again.
  return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

std::optional<int64_t> AddressSpaceLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return int64_t(limit.rlim_cur);
}

void EndWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

void UseOneMallocArena() { ::mallopt(M_ARENA_MAX, 1); }
