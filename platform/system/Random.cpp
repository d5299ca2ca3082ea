#include "platform/system/Random.h"

#include <cstdint>

namespace {
// The classic linear congruential generator of the C run-time libraries, 15 bits out.
uint32_t& state() {
  static uint32_t value = 1;
  return value;
}
}  // namespace

void SRand(unsigned seed) { state() = seed; }

int Rand() {
  state() = state() * 1103515245u + 12345u;
  return static_cast<int>((state() >> 16) & 0x7FFF);
}
