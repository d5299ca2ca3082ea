#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Appends `value` as `bytes` little-endian bytes.
inline void putLe(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
