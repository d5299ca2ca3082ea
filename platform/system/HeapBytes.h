#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

// Bytes from malloc or calloc, freed with free: blocks that come back empty when memory is
// short, rather than throwing, for the callers that report that to the user.
struct FreeBytes {
  void operator()(uint8_t* bytes) const { std::free(bytes); }
};
using HeapBytes = std::unique_ptr<uint8_t, FreeBytes>;
