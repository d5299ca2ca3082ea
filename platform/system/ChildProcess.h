#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/FileDescriptor.h"

// An anonymous file in memory (it lives while a descriptor or a mapping of it does), empty; an
// empty FileDescriptor when none can be made.
FileDescriptor CreateSharedMemory(const char* name);

// Reads `size` bytes of `memory` from its start into `out` through a mapping, a block at a time,
// giving each block back to the system once it is copied, so the bytes are never held twice
// over. False when the file is shorter or cannot be mapped.
bool TakeSharedMemory(const FileDescriptor& memory, uint8_t* out, std::size_t size);

// The two ends of a connection that keeps each message whole; none when it cannot be made.
std::optional<std::pair<FileDescriptor, FileDescriptor>> CreateMessagePair();

// Sends one message; false when the other end is gone.
bool SendMessage(const FileDescriptor& end, std::span<const uint8_t> message);
// Receives one message of exactly `message.size()` bytes, waiting for it; false when the other
// end is gone or the message is of another size.
bool ReceiveMessage(const FileDescriptor& end, std::span<uint8_t> message);
// Waits up to `milliseconds` for a message, or for the other end's going, to be there.
bool WaitForMessage(const FileDescriptor& end, int milliseconds);

// Another run of this program's own executable with `arguments` (after the program's name),
// given `passed` as its descriptors 3, 4, … and no other descriptor past standard error. Killed
// and reaped when destroyed, unless it was waited for.
class ChildProcess {
 public:
  static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments, std::span<const int> passed);

  ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Kills it at once.
  void kill();
  // Waits for its end: true when it exited with status 0.
  bool wait();

 private:
  explicit ChildProcess(int pid) : pid_(pid) {}
  int pid_;
};

// Limits the address space of this process, and of the processes it starts, to `bytes`: an
// allocation or mapping past it fails. False when the system refuses.
bool LimitAddressSpace(int64_t bytes);
// This process's limit on its address space, or none.
std::optional<int64_t> AddressSpaceLimit();

// Ends this process (with SIGKILL) as soon as its parent ends.
void EndWithParent();

// Makes every thread allocate from one arena: each further arena reserves 64 MB of address space,
// which a limited address space cannot spare.
void UseOneMallocArena();
