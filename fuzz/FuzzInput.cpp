#include "FuzzInput.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "decode/PackedDib.h"
#include "platform/system/MessageBox.h"

// Forged headers ask for huge blocks; refusing those quickly keeps the runs fast, and a
// refused allocation takes the decoders' own out-of-memory path. The names are the sanitizers'.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=256"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

FuzzInput::FuzzInput() : fd_(memfd_create("lumavist-fuzz", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {
  if (fd_ < 0) std::abort();
  SetMessageBoxAnswerer([](const MessageBoxRecord&) { return IDOK; });
}

FuzzInput::~FuzzInput() { close(fd_); }

const std::string& FuzzInput::hold(const uint8_t* data, std::size_t size) {
  if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  return path_;
}

void RequireRowsInBlock(const PackedDib& dib) {
  if (!dib) return;
  const auto lock = dib.lock();
  const auto geometry = ReadDibGeometry(lock.bytes());
  if (!geometry || !geometry->rowsFit()) std::abort();
  // Touch the last byte so the sanitizer sees the whole block is really there.
  volatile uint8_t last = lock.data()[lock.size() - 1];
  (void)last;
}
